#pragma once

#include <memory>

#include "common/musictypes.h"
#include "qscore/objects/sharporflat.h"

namespace qs {
class Stave;
class Track;
} // namespace qs

namespace qs::test {

// A plain note for the kit to make: where it stands, how long it lasts, and
// its owners, as in AddNote({.tick = 480, .pitch = 35, .stave = upper}).
struct NotePlace {
    Tick tick{0};
    NotePitch pitch{30};
    Tick duration{240};
    std::weak_ptr<Stave> stave;
    std::weak_ptr<Track> track;
    SharpOrFlat accidental{SharpOrFlat::None};
};

} // namespace qs::test
