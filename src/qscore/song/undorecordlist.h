#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "qscore/song/undoobject.h"

namespace qs {

// A list of undo records, oldest first, that knows where its markers are, so
// that counting markers and finding the current operation's caption never
// walk the records.
class UndoRecordList {
public:
    void PushBack(UndoObject record);
    // The records are handed back rather than destroyed in place: an object
    // released with its record may run code that records again.
    UndoObject PopFront();
    UndoObject PopBack();
    std::deque<UndoObject> TakeAll();

    const UndoObject& Front() const { return m_records.front(); }
    const UndoObject& Back() const { return m_records.back(); }
    const UndoObject& At(std::size_t index) const { return m_records.at(index); }
    std::size_t Size() const { return m_records.size(); }
    bool Empty() const { return m_records.empty(); }
    std::size_t MarkerCount() const { return m_markerSerials.size(); }
    // The serial the next record pushed will have: it counts every record
    // pushed and popped at the back, and is left as it is by popping the front.
    std::uint64_t EndSerial() const { return m_frontSerial + m_records.size(); }

    // Index of the newest marker at or before index, if any.
    std::optional<std::size_t> NewestMarkerAtOrBefore(std::size_t index) const;
    const UndoObject* NewestMarker() const;

private:
    std::deque<UndoObject> m_records;
    // Serial numbers of the markers; a record's serial is m_frontSerial plus its index.
    std::deque<std::uint64_t> m_markerSerials;
    std::uint64_t m_frontSerial{0};
};

} // namespace qs
