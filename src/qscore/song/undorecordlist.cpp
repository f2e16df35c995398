/*
 * Keeps the records beside the ascending serials of their markers. Unlike indexes, serials survive
 * removals at the front, so no marker needs renumbering. Both pops need a non-empty list.
 */
#include "qscore/song/undorecordlist.h"

#include <algorithm>
#include <utility>

namespace qs {

void UndoRecordList::PushBack(UndoObject record)
{
    // Taken before the push, while the size is still the new record's index.
    if (record.IsMarker()) m_markerSerials.push_back(m_frontSerial + m_records.size());
    m_records.push_back(std::move(record));
}

UndoObject UndoRecordList::PopFront()
{
    UndoObject record = std::move(m_records.front());
    m_records.pop_front();
    if (record.IsMarker()) m_markerSerials.pop_front();
    ++m_frontSerial;
    return record;
}

UndoObject UndoRecordList::PopBack()
{
    UndoObject record = std::move(m_records.back());
    m_records.pop_back();
    if (record.IsMarker()) m_markerSerials.pop_back();
    return record;
}

std::deque<UndoObject> UndoRecordList::TakeAll()
{
    std::deque<UndoObject> records;
    records.swap(m_records);
    // The front moves up to the old end: 5 with 3 records becomes 8, and EndSerial stays 8.
    m_frontSerial += records.size();
    m_markerSerials.clear();
    return records;
}

std::optional<std::size_t> UndoRecordList::NewestMarkerAtOrBefore(std::size_t index) const
{
    if (m_records.empty()) return std::nullopt;
    // An index past the end counts as the last. With front serial 10 and markers at 10 and 14,
    // index 3 gives serial 13, whose newest marker is 10: index 0.
    const std::uint64_t serial = m_frontSerial + std::min(index, m_records.size() - 1);
    auto after = std::upper_bound(m_markerSerials.begin(), m_markerSerials.end(), serial);
    if (after == m_markerSerials.begin()) return std::nullopt;
    return static_cast<std::size_t>(*std::prev(after) - m_frontSerial);
}

const UndoObject* UndoRecordList::NewestMarker() const
{
    if (m_markerSerials.empty()) return nullptr;
    return &m_records[static_cast<std::size_t>(m_markerSerials.back() - m_frontSerial)];
}

} // namespace qs
