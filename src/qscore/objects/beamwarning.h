#pragma once

namespace qs {

// The rules beaming passes to its callback; every one stops the beam.
enum class BeamWarning : int {
    AlreadyBeamed = 0,
    DifferentTracks = 1,
    DifferentStaves = 2,
    SameNote = 3,
    NoTails = 4,
    GraceWithOrdinary = 5,
};

} // namespace qs
