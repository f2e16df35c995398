#pragma once

namespace qs {

// Which display class draws a kind of part. Parts with a class of their own
// draw themselves; Plain parts are drawn by their score object.
enum class DisplayClass : int {
    Plain,
    Note,
    Tie,
    Beam,
    Triplet,
    Event,
    GuitarTab,
    Clef,
    ChannelPressure,
    PitchWheel,
    SysEx,
};

} // namespace qs
