#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/geom/size.h"

namespace platform {

// Writes enhanced-metafile records: little-endian fields, each record's type
// and size first, every record a multiple of four bytes long.
class EmfRecordWriter {
public:
    // Starts a record; its size is filled in by EndRecord.
    void BeginRecord(std::uint32_t type);
    void EndRecord();

    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v);
    void Point(geom::Point<int> p);
    void Size(geom::Size<int> s);
    // A rectangle as its four edges, left, top, right, bottom.
    void Rect(const geom::Rect<int>& r);
    void Bytes(std::span<const std::uint8_t> bytes);
    void Zeros(std::size_t count);
    // Pads the record with zero bytes to a multiple of four.
    void Align();

    // Overwrites a field written earlier (an offset from the start of the data).
    void PatchU32(std::size_t offset, std::uint32_t v);
    // Offset of the next byte from the start of the current record.
    std::size_t RecordOffset() const { return m_data.size() - m_recordStart; }

    std::size_t Size() const { return m_data.size(); }
    std::uint32_t RecordCount() const { return m_records; }
    std::vector<std::uint8_t>& Data() { return m_data; }

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_recordStart{0};
    std::uint32_t m_records{0};
};

} // namespace platform
