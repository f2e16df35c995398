/*
 * Appends numbers, low byte first, and padded text fields to a buffer that the caller owns and
 * must keep alive.
 */
#include "qscore/io/bytewriter.h"

#include "common/utf8cut.h"

namespace qs::io {

void ByteWriter::U16(unsigned value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void ByteWriter::U32(std::uint32_t value)
{
    U16(value & 0xFFFF);
    U16(value >> 16);
}

void ByteWriter::PadTo(std::size_t position)
{
    if (m_bytes.size() < position) m_bytes.resize(position, 0);
}

void ByteWriter::TextField(std::string_view text, std::size_t size)
{
    if (size == 0) return;
    const std::size_t start = m_bytes.size();
    // One byte is held back for the NUL, so a field of 8 keeps at most 7 bytes of text.
    const std::string_view kept = CutUtf8(text, size - 1);
    m_bytes.insert(m_bytes.end(), kept.begin(), kept.end());
    PadTo(start + size);
}

void ByteWriter::PatchU16(std::size_t position, unsigned value)
{
    // A word not wholly inside the buffer is left unwritten; patching never makes the buffer grow.
    if (position + 2 > m_bytes.size()) return;
    m_bytes[position] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[position + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

} // namespace qs::io
