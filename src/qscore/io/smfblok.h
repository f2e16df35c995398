#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qs {

// A chunk starts with its four-letter type and its length in four bytes.
inline constexpr std::size_t kChunkHeaderBytes = 8;

// One Standard MIDI File being read or written: the header fields, and either
// the image of the file in memory (reading) or the bytes made so far
// (writing). Results are integers (1 success, 0 or less failure); nothing
// here throws.
//
// Reading takes the whole file into memory once and finds where each track
// chunk lies; chunks of other kinds are skipped, and a chunk whose length
// runs past the end of the file ends there (and is named in GetDamage).
// Writing collects the bytes in memory and puts them in place in one step on
// Close, through the safe writer, so a failed save never leaves half a file
// where a good one was.
class smfblok {
public:
    // 1 opened; 0 not openable, shorter than a header, not "MThd" or a header
    // that does not fit the file (GetProblem says which); -1 open already.
    int OpenForReading(const std::filesystem::path& path);
    // Why the last OpenForReading gave 0; empty after a successful open.
    [[nodiscard]] const std::string& GetProblem() const { return m_problem; }
    // What of an opened file was cut short: one text per damaged chunk.
    [[nodiscard]] const std::vector<std::string>& GetDamage() const { return m_damage; }
    // 1 ready to take tracks; -1 open already. The header always says format 1.
    int OpenForWriting(const std::filesystem::path& path, int format, int trackCount, int division);
    // Reading: drops the image. Writing: writes the file; 0 when that failed.
    // 1 otherwise, also when nothing was open.
    int Close();

    // The data of track chunk n (0 is the first after the header), cut at the
    // end of the file; empty when the file holds fewer chunks.
    [[nodiscard]] bool HasChunk(int index) const;
    [[nodiscard]] std::span<const std::uint8_t> ChunkData(int index) const;
    // Chunks that the file really holds, whatever the header announces.
    [[nodiscard]] int ChunkCount() const { return static_cast<int>(m_chunks.size()); }

    // Writing: where the bytes of the file go until Close.
    [[nodiscard]] std::string& Output() { return m_output; }

    std::uint32_t headerLength{0};
    std::array<char, 4> headerId{};
    std::uint16_t format{0};
    std::uint16_t trackCount{0};
    std::uint16_t division{0};
    int open{0};

private:
    struct Chunk {
        std::size_t offset{0};
        std::size_t length{0};
    };
    void FindChunks();

    std::vector<std::uint8_t> m_image;
    std::vector<Chunk> m_chunks;
    std::string m_problem;
    std::vector<std::string> m_damage;
    std::string m_output;
    std::filesystem::path m_path;
    bool m_writing{false};
};

// The four bytes as one number, the first most significant.
[[nodiscard]] std::uint32_t ReadBigEndian32(std::span<const std::uint8_t, 4> bytes);

} // namespace qs
