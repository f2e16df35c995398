#pragma once

namespace qs {

// The mouse cursor a tool shows over the page; the window layer turns it
// into a cursor of its own.
enum class ToolCursor : int {
    Cross = 0,
    Arrow = 1,
    Note = 1000,
    Tie = 1001,
    Slur = 1002,
    Tuplet = 1004,
    Beam = 1005,
    Zoom = 1006,
    Lyric = 1007,
    Text = 1008,
};

} // namespace qs
