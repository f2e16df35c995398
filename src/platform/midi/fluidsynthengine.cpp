#include "platform/midi/fluidsynthengine.h"

#include <fluidsynth.h>

#include <mutex>
#include <string>
#include <vector>

#include "common/logger.h"

namespace platform {

namespace {

// FluidSynth writes its complaints to the standard error stream unless told
// otherwise; they belong in the program's log.
void LogFluidMessage(int level, const char* message, void*)
{
    switch (level) {
    case FLUID_PANIC:
    case FLUID_ERR:
        QS_LOG(error) << "FluidSynth: " << message;
        break;
    case FLUID_WARN:
        QS_LOG(warning) << "FluidSynth: " << message;
        break;
    case FLUID_INFO:
        QS_LOG(info) << "FluidSynth: " << message;
        break;
    default:
        QS_LOG(debug) << "FluidSynth: " << message;
        break;
    }
}

void RouteFluidLogOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, LogFluidMessage, nullptr);
    });
}

bool Succeeded(int result) { return result == FLUID_OK; }

} // namespace

std::unique_ptr<FluidSynthEngine> FluidSynthEngine::Make(const std::filesystem::path& soundFont, Audio audio)
{
    RouteFluidLogOnce();
    std::unique_ptr<FluidSynthEngine> engine(new FluidSynthEngine);
    engine->m_settings = new_fluid_settings();
    if (engine->m_settings == nullptr) return nullptr;
    // Samples are read when a preset first needs them: a General MIDI font is
    // large, and a song uses a few of its instruments.
    fluid_settings_setint(engine->m_settings, "synth.dynamic-sample-loading", 1);
    engine->m_synth = new_fluid_synth(engine->m_settings);
    if (engine->m_synth == nullptr) return nullptr;

    std::error_code error;
    if (std::filesystem::is_regular_file(soundFont, error))
        engine->m_hasSoundFont = fluid_synth_sfload(engine->m_synth, soundFont.c_str(), 1) != FLUID_FAILED;
    if (!engine->m_hasSoundFont)
        QS_LOG(warning) << "the built-in synthesizer has no sound font: " << soundFont.string();

    if (audio == Audio::Device) {
        engine->m_driver = new_fluid_audio_driver(engine->m_settings, engine->m_synth);
        if (engine->m_driver == nullptr) QS_LOG(warning) << "the built-in synthesizer has no audio output";
    }
    return engine;
}

FluidSynthEngine::~FluidSynthEngine()
{
    // The audio driver calls into the synthesizer until it is gone.
    if (m_driver != nullptr) delete_fluid_audio_driver(m_driver);
    if (m_synth != nullptr) delete_fluid_synth(m_synth);
    if (m_settings != nullptr) delete_fluid_settings(m_settings);
}

bool FluidSynthEngine::SendShort(std::uint32_t packed)
{
    const int statusByte = static_cast<int>(packed & 0xFF);
    if (statusByte < 0x80) return false;
    // A synthesizer without sounds takes every message and plays nothing.
    if (!m_hasSoundFont) return true;
    const int channel = statusByte & 0x0F;
    const int data1 = static_cast<int>((packed >> 8) & 0x7F);
    const int data2 = static_cast<int>((packed >> 16) & 0x7F);
    switch (statusByte & 0xF0) {
    case 0x80:
        return NoteOff(channel, data1);
    case 0x90:
        // A note-on of velocity 0 is a note-off.
        if (data2 == 0) return NoteOff(channel, data1);
        return Succeeded(fluid_synth_noteon(m_synth, channel, data1, data2));
    case 0xA0:
        return Succeeded(fluid_synth_key_pressure(m_synth, channel, data1, data2));
    case 0xB0:
        return Succeeded(fluid_synth_cc(m_synth, channel, data1, data2));
    case 0xC0:
        return Succeeded(fluid_synth_program_change(m_synth, channel, data1));
    case 0xD0:
        return Succeeded(fluid_synth_channel_pressure(m_synth, channel, data1));
    case 0xE0:
        return Succeeded(fluid_synth_pitch_bend(m_synth, channel, data1 | (data2 << 7)));
    default:
        // System reset is the one system message a synthesizer acts on; the
        // others (clock, song position ...) have nothing to do here.
        if (statusByte == 0xFF) return Succeeded(fluid_synth_system_reset(m_synth));
        return statusByte != 0xF0 && statusByte != 0xF7;
    }
}

bool FluidSynthEngine::NoteOff(int channel, int key)
{
    // FluidSynth answers a failure for a note that is not sounding; for the
    // sender that is no refusal.
    fluid_synth_noteoff(m_synth, channel, key);
    return true;
}

bool FluidSynthEngine::SendLong(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2 || bytes.front() != 0xF0 || bytes.back() != 0xF7) return false;
    if (!m_hasSoundFont) return true;
    // FluidSynth takes the message without its F0 and F7.
    const std::vector<char> body(bytes.begin() + 1, bytes.end() - 1);
    return Succeeded(
        fluid_synth_sysex(m_synth, body.data(), static_cast<int>(body.size()), nullptr, nullptr, nullptr, 0));
}

void FluidSynthEngine::Reset() { fluid_synth_all_sounds_off(m_synth, -1); }

int FluidSynthEngine::SampleRate() const
{
    double rate = 44100;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

void FluidSynthEngine::Render(std::span<std::int16_t> samples)
{
    const int frames = static_cast<int>(samples.size() / 2);
    if (frames == 0) return;
    fluid_synth_write_s16(m_synth, frames, samples.data(), 0, 2, samples.data(), 1, 2);
}

} // namespace platform
