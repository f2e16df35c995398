/*
 * Checks the layout and size first, then writes a 44-byte header and the samples, each number byte
 * by byte so that the machine's own byte order does not matter. Empty sound passes the checks and
 * gives a header with no data.
 */
#include "platform/midi/wavwriter.h"

#include <ostream>

#include "common/safefilewriter.h"

namespace platform {

namespace {

void PutLittleEndian(std::ostream& out, std::uint32_t value, int bytes)
{
    // The lowest byte goes first: 44100 (0xAC44) in four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::expected<void, qs::Error> WavWriter::Write(const std::filesystem::path& path,
                                                std::span<const std::int16_t> samples, int channels, int sampleRate)
{
    // The channel count is tested first, which keeps the remainder from dividing by zero.
    if (channels <= 0 || sampleRate <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0)
        return std::unexpected(qs::Error{1, "WAV file " + path.string() + ": the sound's layout is not valid"});
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint64_t>(samples.size()) * kBytesPerSample;
    // RIFF sizes are 32 bits; the header adds 36 bytes to the data.
    if (dataBytes > 0xFFFFFFFFull - 36)
        return std::unexpected(qs::Error{1, "WAV file " + path.string() + ": the sound is too long"});
    const auto frameBytes = static_cast<std::uint32_t>(channels) * kBytesPerSample;
    return qs::SafeFileWriter::Write(path, [&](std::ostream& out) {
        out.write("RIFF", 4);
        // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36.
        PutLittleEndian(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
        out.write("WAVEfmt ", 8);
        PutLittleEndian(out, 16, 4); // size of the format chunk
        PutLittleEndian(out, 1, 2);  // PCM
        PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * frameBytes, 4);
        PutLittleEndian(out, frameBytes, 2);
        PutLittleEndian(out, 16, 2); // bits per sample
        out.write("data", 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(dataBytes), 4);
        // Negative samples go out in two's complement: -2 is FE FF.
        for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    });
}

} // namespace platform
