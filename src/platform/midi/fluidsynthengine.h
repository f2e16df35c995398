#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <fluidsynth/types.h>

namespace platform {

// One FluidSynth synthesizer with its sound font and, when asked for and the
// machine has one, an audio output. Without a sound font it stays silent, and
// without an audio output it only renders on request: neither is an error,
// so a machine without sound still plays (to nobody). Safe to use from
// several threads: FluidSynth locks its own calls.
class FluidSynthEngine {
public:
    enum class Audio { Device, None };

    // Null when FluidSynth cannot make a synthesizer at all.
    static std::unique_ptr<FluidSynthEngine> Make(const std::filesystem::path& soundFont, Audio audio);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    // A short message packed as IMidiOutput::SendShort takes it; false when
    // it is no message or FluidSynth refused it.
    bool SendShort(std::uint32_t packed);
    // A whole system-exclusive message, F0 ... F7.
    bool SendLong(std::span<const std::uint8_t> bytes);
    // Silences every sounding note at once.
    void Reset();

    bool HasSoundFont() const { return m_hasSoundFont; }
    bool HasAudioOutput() const { return m_driver != nullptr; }
    int SampleRate() const;
    // Renders the next frames as interleaved 16-bit stereo into the samples
    // (two per frame).
    void Render(std::span<std::int16_t> samples);

private:
    FluidSynthEngine() = default;
    bool NoteOff(int channel, int key);

    fluid_settings_t* m_settings{};
    fluid_synth_t* m_synth{};
    fluid_audio_driver_t* m_driver{};
    bool m_hasSoundFont{false};
};

} // namespace platform
