#pragma once

namespace qs {

// The player's reports.
enum class EventType : int {
    Position = 1,
    CountInOver = 2,
    Stopped = 3,
    PlayRecordStateChanged = 5,
};

} // namespace qs
