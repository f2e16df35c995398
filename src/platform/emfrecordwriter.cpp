/*
 * Appends little-endian fields to one growing byte buffer. BeginRecord writes the type and a zero
 * where the size belongs, the field writers add the body, and EndRecord pads it and fills the size
 * in. The start offset remembered between them is what padding and size are measured from, so one
 * record must end before the next begins.
 */
#include "platform/emfrecordwriter.h"

#include <bit>
#include <cstring>

namespace platform {

void EmfRecordWriter::BeginRecord(std::uint32_t type)
{
    m_recordStart = m_data.size();
    U32(type);
    U32(0);
}

// Padding comes before the size is taken, so the size includes it: 14 bytes written are closed as
// 16.
void EmfRecordWriter::EndRecord()
{
    Align();
    PatchU32(m_recordStart + 4, static_cast<std::uint32_t>(m_data.size() - m_recordStart));
    ++m_records;
}

void EmfRecordWriter::U16(std::uint16_t v)
{
    m_data.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_data.push_back(static_cast<std::uint8_t>(v >> 8));
}

void EmfRecordWriter::U32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) m_data.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void EmfRecordWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void EmfRecordWriter::Point(geom::Point<int> p)
{
    I32(p.x);
    I32(p.y);
}

void EmfRecordWriter::Size(geom::Size<int> s)
{
    I32(s.cx);
    I32(s.cy);
}

void EmfRecordWriter::Rect(const geom::Rect<int>& r)
{
    I32(r.left);
    I32(r.top);
    I32(r.right);
    I32(r.bottom);
}

void EmfRecordWriter::Bytes(std::span<const std::uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

void EmfRecordWriter::Zeros(std::size_t count) { m_data.insert(m_data.end(), count, 0); }

void EmfRecordWriter::Align()
{
    while ((m_data.size() - m_recordStart) % 4 != 0) m_data.push_back(0);
}

// The four bytes must already be written, since this replaces them without growing the data.
void EmfRecordWriter::PatchU32(std::size_t offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_data[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

} // namespace platform
