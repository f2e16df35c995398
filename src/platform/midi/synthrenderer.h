#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/error.h"
#include "platform/midi/fluidsynthengine.h"

namespace platform {

// Plays timed MIDI messages through a synthesizer that has no audio output
// and keeps the sound, so that it can be looked at or written as a WAV file.
// Times are milliseconds from the start of the rendering.
class SynthRenderer {
public:
    explicit SynthRenderer(std::shared_ptr<FluidSynthEngine> engine);

    // Renders the sound up to the time, then sends the message.
    void SendShort(std::int64_t timeMs, std::uint32_t packed);
    // Renders the sound up to the time; an earlier time renders nothing.
    void RenderUntil(std::int64_t timeMs);

    // Interleaved stereo, two samples per frame.
    const std::vector<std::int16_t>& Samples() const { return m_samples; }
    int SampleRate() const { return m_sampleRate; }
    // The first frame at or after the time.
    std::size_t FrameAt(std::int64_t timeMs) const;
    std::expected<void, qs::Error> WriteWav(const std::filesystem::path& path) const;

private:
    std::shared_ptr<FluidSynthEngine> m_engine;
    int m_sampleRate;
    std::vector<std::int16_t> m_samples;
};

} // namespace platform
