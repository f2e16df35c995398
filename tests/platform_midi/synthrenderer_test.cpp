/*
 * Renders MIDI messages into a sample buffer, measures how loud stretches of it are, and checks
 * the WAV file written from it. Messages are stamped in milliseconds and RenderUntil fills the
 * buffer up to a given time, so a test must render past a stretch before measuring it. The test
 * and the renderer share one engine, which lets a test reset it between two renders. The last two
 * tests use the engine and WavWriter without a renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/midi/synthrenderer.h"
#include "platform/midi/systemmididevices.h"
#include "platform/midi/wavwriter.h"
#include "platform/midimessage.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace platform {
namespace {

// The loudness of the sound between two times, as the root mean square of its samples.
double Loudness(const SynthRenderer& renderer, std::int64_t fromMs, std::int64_t toMs)
{
    const auto& samples = renderer.Samples();
    // Left and right samples alternate, so frame n starts at index 2n.
    const std::size_t from = renderer.FrameAt(fromMs) * 2;
    // The end is cut to what has been rendered. A stretch with no samples measures 0, which a
    // check for silence would accept.
    const std::size_t to = std::min(renderer.FrameAt(toMs) * 2, samples.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// FluidSynth dithers its 16-bit output, so silence is a whisper of noise
// about half a step loud; a note is hundreds of steps.
constexpr double kSilence = 2;
constexpr double kSound = 300;

// Builds the value from the highest byte down: the bytes 44 AC 00 00 give 0xAC44, which is 44100.
// The cast to an unsigned byte keeps 0xAC from being sign-extended, and size may be at most 4.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::shared_ptr<FluidSynthEngine> GeneralMidiSynth()
{
    return FluidSynthEngine::Make(SystemMidiDevices::kGeneralMidiSoundFont, FluidSynthEngine::Audio::None);
}

TEST(SynthRenderer, SoundsWhereNotesPlayAndIsSilentWhereNoneDo)
{
    auto engine = GeneralMidiSynth();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->HasSoundFont()) << "the General MIDI sound font is installed by the set-up script";
    SynthRenderer renderer(engine);

    // A piano C and E together from 300 ms to 800 ms, then a flute G from 1800 ms to 2100 ms.
    renderer.SendShort(300, PackShortMessage(0x90, 60, 100));
    renderer.SendShort(300, PackShortMessage(0x90, 64, 100));
    renderer.SendShort(800, PackShortMessage(0x80, 60, 0));
    // A note-on with velocity 0 counts as a note-off in MIDI, so the two piano notes end in the
    // two different ways.
    renderer.SendShort(800, PackShortMessage(0x90, 64, 0));
    // Program 73, counted from 0, is the flute in General MIDI. It is chosen on the second channel
    // before that channel's first note, and the piano's channel keeps its own program.
    renderer.SendShort(1700, PackShortMessage(0xC1, 73));
    renderer.SendShort(1800, PackShortMessage(0x91, 67, 110));
    renderer.SendShort(2100, PackShortMessage(0x81, 67, 0));
    renderer.RenderUntil(3200);

    // Comes before the loudness checks because an unrendered stretch would pass for silence.
    ASSERT_EQ(renderer.Samples().size(), renderer.FrameAt(3200) * 2);
    EXPECT_LT(Loudness(renderer, 0, 300), kSilence) << "nothing plays before the first note";
    // The measured stretch keeps 50 ms clear of the note's start and end, so attack and release do
    // not blur the result.
    EXPECT_GT(Loudness(renderer, 350, 750), kSound);
    EXPECT_LT(Loudness(renderer, 1500, 1700), kSilence) << "the piano has died away";
    EXPECT_GT(Loudness(renderer, 1850, 2050), kSound);
    EXPECT_LT(Loudness(renderer, 3000, 3200), kSilence) << "the flute has died away";

    // The WAV file holds the same sound behind a 44-byte header.
    qs::test::TempFolder folder;
    ASSERT_TRUE(renderer.WriteWav(folder / "notes.wav"));
    const std::string bytes = qs::test::ReadFileBytes(folder / "notes.wav");
    // Each sample is 16 bits, so two bytes.
    const std::size_t dataBytes = renderer.Samples().size() * 2;
    ASSERT_EQ(bytes.size(), 44 + dataBytes);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // A RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    EXPECT_EQ(ReadLittleEndian(bytes, 4, 4), 36 + dataBytes);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(ReadLittleEndian(bytes, 22, 2), 2u) << "stereo";
    EXPECT_EQ(ReadLittleEndian(bytes, 24, 4), static_cast<std::uint32_t>(renderer.SampleRate()));
    // Bytes per second: the sample rate times two channels times two bytes.
    EXPECT_EQ(ReadLittleEndian(bytes, 28, 4), static_cast<std::uint32_t>(renderer.SampleRate()) * 4);
    EXPECT_EQ(ReadLittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(bytes, 40, 4), dataBytes);
    // WAV samples are little-endian, so this direct comparison with memory holds on a
    // little-endian machine.
    EXPECT_EQ(std::memcmp(bytes.data() + 44, renderer.Samples().data(), dataBytes), 0);
}

TEST(SynthRenderer, ResetSilencesTheNotesAtOnce)
{
    auto engine = GeneralMidiSynth();
    ASSERT_TRUE(engine);
    SynthRenderer renderer(engine);
    renderer.SendShort(0, PackShortMessage(0x90, 60, 120));
    renderer.RenderUntil(200);
    // No note-off is ever sent, so only this reset can end the note. The first 200 ms are already
    // in the buffer and keep their sound.
    engine->Reset();
    renderer.RenderUntil(400);
    // Only the room's echo is left after the reset: a tenth of the note or less.
    const double sounding = Loudness(renderer, 50, 200);
    EXPECT_GT(sounding, kSound);
    EXPECT_LT(Loudness(renderer, 250, 400), sounding / 10);
}

TEST(FluidSynthEngine, TakesMessagesAndRefusesWhatIsNone)
{
    auto engine = GeneralMidiSynth();
    ASSERT_TRUE(engine);
    struct Case {
        std::uint32_t packed;
        bool accepted;
    };
    // 0xF0 opens a system exclusive message, which has no short form and goes through SendLong
    // instead.
    for (const Case& c :
         {Case{PackShortMessage(0x90, 60, 100), true}, Case{PackShortMessage(0xB0, 7, 90), true},
          Case{PackShortMessage(0xC0, 40), true}, Case{PackShortMessage(0xE0, 0, 64), true},
          Case{PackShortMessage(0x80, 61, 0), true} /* a note not sounding */,
          Case{PackShortMessage(0x3C, 60, 100), false} /* a data byte */, Case{PackShortMessage(0xF0), false}})
        EXPECT_EQ(engine->SendShort(c.packed), c.accepted) << std::hex << c.packed;

    // The standard General MIDI System On message, closed by 0xF7. The second array is the same
    // without that last byte and must be refused.
    const std::uint8_t generalMidiOn[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    const std::uint8_t unterminated[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01};
    EXPECT_TRUE(engine->SendLong(generalMidiOn));
    EXPECT_FALSE(engine->SendLong(unterminated));
}

TEST(WavWriter, ReportsAFailedWriteAndASoundItCannotLayOut)
{
    qs::test::TempFolder folder;
    const std::int16_t samples[] = {1, -1, 2};
    EXPECT_FALSE(WavWriter::Write(folder / "no folder" / "x.wav", std::span(samples).first(2), 2, 44100));
    EXPECT_FALSE(WavWriter::Write(folder / "odd.wav", samples, 2, 44100)) << "three samples are no stereo frames";
    // The refusal must come before the file is created, so that no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "odd.wav"));
    // The same three samples are valid in mono, where each is a whole frame. They take 6 bytes
    // after the header.
    ASSERT_TRUE(WavWriter::Write(folder / "mono.wav", samples, 1, 8000));
    EXPECT_EQ(qs::test::ReadFileBytes(folder / "mono.wav").size(), 44u + 6u);
}

} // namespace
} // namespace platform
