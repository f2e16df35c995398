#pragma once

namespace qs {

// How an object's pitch maps to the staff; a score object's GetGroup gives it.
enum class PitchType : int {
    // Placed by the clef in force: notes and most objects.
    ByClef = 0,
    // Placed as if on a treble stave whatever the clef: regions.
    TrebleOffset = 1,
    // Stored as a staff position already: guitar tabs, lyrics, ornaments, symbols.
    StavePosition = 2,
    // Clefs and key and time signatures, which place themselves.
    Signature = 3,
    // Not placed by pitch at all: events, jumps, pads, custom space.
    NotConverted = 4,
};

} // namespace qs
