/*
 * Reads a Standard MIDI File into memory and splits it into track chunks, or gathers the bytes of
 * a new one and writes them out on closing. Reading checks the header first, keeps what follows it
 * as the image, then walks the image once to note where each track's data lies. Track readers get
 * views into that image, while track writers append to one shared output string. Both directions
 * share the open state, so a Close must come between two successful openings.
 */
#include "qscore/io/smfblok.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/safefilewriter.h"
#include "qscore/io/musicfileimage.h"

namespace qs {

namespace {

constexpr std::size_t kHeaderBytes = 14;

// The bytes 01 E0 give 0x01E0, which is 480.
std::uint16_t ReadBigEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

// The masks keep only the low 16 bits: 480 goes out as 01 E0.
void AppendBigEndian16(std::string& out, unsigned value)
{
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

} // namespace

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t, 4> bytes)
{
    // Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more shifted
    // by 24 would reach the sign bit.
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
           (static_cast<std::uint32_t>(bytes[2]) << 8) | bytes[3];
}

// Every check comes before the image is replaced and open is set, so a refused file leaves the
// object closed. The header fields are filled before they are checked and after a refusal may hold
// what the refused file said.
int smfblok::OpenForReading(const std::filesystem::path& path)
{
    if (open != 0) {
        return -1;
    }
    m_problem.clear();
    m_damage.clear();
    const auto refuse = [this](std::string why) {
        m_problem = std::move(why);
        return 0;
    };
    auto read = ReadMusicFileImage(path);
    if (!read) {
        return refuse(std::move(read.error().text));
    }
    const std::vector<std::uint8_t>& bytes = *read;
    if (bytes.size() < kHeaderBytes) {
        return refuse(fmt::format("the file is {} bytes long, too short for a MIDI file header", bytes.size()));
    }
    std::copy_n(bytes.begin(), 4, headerId.begin());
    headerLength = ReadBigEndian32(std::span<const std::uint8_t, 4>(bytes.data() + 4, 4));
    format = ReadBigEndian16(bytes.data() + 8);
    trackCount = ReadBigEndian16(bytes.data() + 10);
    division = ReadBigEndian16(bytes.data() + 12);
    if (std::string_view(headerId.data(), 4) != "MThd") {
        return refuse("the file does not start with a MIDI file header (\"MThd\")");
    }
    if (headerLength < kHeaderBytes - kChunkHeaderBytes) {
        return refuse(fmt::format("the MIDI file header is {} bytes long where 6 are needed", headerLength));
    }
    // A longer header is skipped; one that claims to run past the file is no header.
    const std::uint64_t start = kChunkHeaderBytes + static_cast<std::uint64_t>(headerLength);
    // The sum is made in 64 bits, so a claimed length near 4 GB cannot wrap to a small start. The
    // usual length of 6 gives 14, and a file of exactly 14 bytes passes with an empty image.
    if (start > bytes.size()) {
        return refuse(fmt::format("the MIDI file header claims {} bytes but the file holds {} after it", headerLength,
                                  bytes.size() - 8));
    }
    // The image begins after the header, so chunk offsets count from the first chunk and not from
    // the start of the file.
    m_image.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    FindChunks();
    m_path = path;
    m_writing = false;
    open = 1;
    return 1;
}

// Since the kept length never exceeds what is left, the position cannot pass the end of the image
// and the subtractions cannot wrap. A chunk claiming 100 bytes with 40 left keeps 40, which puts
// the position at the end and stops the walk.
void smfblok::FindChunks()
{
    m_chunks.clear();
    std::size_t at = 0;
    // Every chunk takes at least its 8-byte header, so the walk ends.
    while (m_image.size() - at >= kChunkHeaderBytes) {
        const std::string_view id(reinterpret_cast<const char*>(m_image.data() + at), 4);
        const std::uint32_t length = ReadBigEndian32(std::span<const std::uint8_t, 4>(m_image.data() + at + 4, 4));
        const std::size_t data = at + kChunkHeaderBytes;
        const std::size_t available = m_image.size() - data;
        const std::size_t kept = std::min<std::size_t>(length, available);
        const bool printable = std::ranges::all_of(id, [](char c) { return c >= 0x20 && c < 0x7F; });
        if (!printable) {
            // Not a chunk header at all: what follows cannot be found.
            m_damage.push_back(
                fmt::format("the {} bytes after track chunk {} are not a chunk", m_image.size() - at, m_chunks.size()));
            break;
        }
        if (id != "MTrk") {
            // Chunks of kinds a reader does not know are to be skipped.
            QS_LOG(info) << "chunk \"" << id << "\" of " << length << " bytes skipped";
        } else {
            // The chunk is not yet in the list, so the list's size is its own number, counted from
            // 0 as ChunkData counts.
            if (kept < length) {
                m_damage.push_back(fmt::format("track chunk {} claims {} bytes but the file holds {}", m_chunks.size(),
                                               length, available));
                QS_LOG(error) << m_damage.back();
            }
            m_chunks.push_back({data, kept});
        }
        at = data + kept;
    }
    if (m_image.size() > at && m_image.size() - at < kChunkHeaderBytes && m_damage.empty()) {
        QS_LOG(info) << m_image.size() - at << " bytes after the last chunk ignored";
    }
}

bool smfblok::HasChunk(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_chunks.size(); }

// The view points into the image, so it must not be used after Close.
std::span<const std::uint8_t> smfblok::ChunkData(int index) const
{
    if (!HasChunk(index)) {
        return {};
    }
    const Chunk& chunk = m_chunks[static_cast<std::size_t>(index)];
    return {m_image.data() + chunk.offset, chunk.length};
}

// Nothing touches the disk here: a path that cannot be written shows up only when Close returns 0.
int smfblok::OpenForWriting(const std::filesystem::path& path, int /*format*/, int trackCount_, int division_)
{
    if (open != 0) {
        return -1;
    }
    // The length is given because the literal holds zero bytes that would otherwise end it: four
    // for the type, four for the header length 6, two for format 1.
    m_output.assign("MThd\0\0\0\x06\0\x01", 10);
    AppendBigEndian16(m_output, static_cast<unsigned>(trackCount_));
    AppendBigEndian16(m_output, static_cast<unsigned>(division_));
    format = 1;
    trackCount = static_cast<std::uint16_t>(trackCount_);
    division = static_cast<std::uint16_t>(division_);
    m_path = path;
    m_writing = true;
    open = 1;
    return 1;
}

// The object counts as closed even when the write fails, and the output is dropped either way, so
// a caller that wants to try again has to build the tracks anew.
int smfblok::Close()
{
    if (open == 0) {
        return 1;
    }
    open = 0;
    m_image.clear();
    m_chunks.clear();
    if (!m_writing) {
        return 1;
    }
    m_writing = false;
    const auto written = SafeFileWriter::Write(m_path, [this](std::ostream& out) {
        out.write(m_output.data(), static_cast<std::streamsize>(m_output.size()));
    });
    m_output.clear();
    if (!written) {
        QS_LOG(error) << "writing " << m_path.string() << ": " << written.error().text;
        return 0;
    }
    return 1;
}

} // namespace qs
