/*
 * Decodes numbers and text from a byte span. Take alone checks the bounds and moves the position,
 * and the other reads are built on it. After a failure the position is at the end, so later
 * numbers come out as zero and m_failed stays set.
 */
#include "qscore/io/bytereader.h"

#include <algorithm>
#include <string_view>

#include "qscore/io/filetext.h"

namespace qs::io {
namespace {

std::string TextUpToNul(std::span<const std::uint8_t> bytes)
{
    const auto end = std::ranges::find(bytes, std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - bytes.begin());
    return DecodeFileText(std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
}

} // namespace

std::span<const std::uint8_t> ByteReader::Take(std::size_t count)
{
    // Comparing with what remains avoids adding count to the position, which could wrap.
    if (count > Remaining()) {
        m_failed = true;
        m_position = m_bytes.size();
        return {};
    }
    const auto taken = m_bytes.subspan(m_position, count);
    m_position += count;
    return taken;
}

std::uint8_t ByteReader::U8()
{
    const auto bytes = Take(1);
    return bytes.empty() ? 0 : bytes[0];
}

std::uint16_t ByteReader::U16()
{
    const auto bytes = Take(2);
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return bytes.empty() ? 0 : static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t ByteReader::U32()
{
    const auto bytes = Take(4);
    if (bytes.empty()) return 0;
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// This reader moves past the whole part at once, however much of it the new one reads.
ByteReader ByteReader::Sub(std::size_t count) { return ByteReader(Take(count)); }

std::string ByteReader::TextField(std::size_t size) { return TextUpToNul(Take(size)); }

std::string ByteReader::TextToNul()
{
    const auto rest = m_bytes.subspan(m_position);
    const auto end = std::ranges::find(rest, std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - rest.begin());
    std::string text = TextUpToNul(Take(length));
    // Steps over the NUL. When the text ran to the end this skips 0 bytes, which doesn't count as
    // a failure.
    Skip(std::min<std::size_t>(1, Remaining()));
    return text;
}

} // namespace qs::io
