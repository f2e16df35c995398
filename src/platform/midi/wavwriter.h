#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>

#include "common/error.h"

namespace platform {

// Writes 16-bit PCM sound as a WAV file (RIFF, little-endian), through the
// safe file writer: a failed write leaves any old file as it was.
class WavWriter {
public:
    // samples are interleaved, one per channel for each frame.
    static std::expected<void, qs::Error> Write(const std::filesystem::path& path,
                                                std::span<const std::int16_t> samples, int channels, int sampleRate);
};

} // namespace platform
