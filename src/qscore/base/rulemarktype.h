#pragma once

namespace qs {

// The kinds of marks a ruler carries, and two lookup kinds that are never
// stored: AtTick asks for the tick's own place (the leftmost mark at a tick
// that has several), AfterSigns for the place past the bar line and signs
// (the rightmost), where a bar's first note goes.
enum class RuleMarkType : int {
    AtTick = 0,
    AfterSigns = 1,
    Division = 10,
    TimeSig = 11,
    KeySig = 12,
    Bar = 13,
    Pad = 15,
    Triplet = 16,
    Clef = 17,
};

} // namespace qs
