#pragma once

#include <cstdint>

#include "common/musictypes.h"
#include "common/sharporflat.h"

namespace qs {

// A message of a written note that falls due after its note-on: the note-off
// or one of its key pressures. The pending ones of a track are kept in tick
// order, lower keys first at one tick.
struct BaseEndNote {
    static constexpr int kNoteOff = 3;
    static constexpr int kAfterTouch = 20;

    std::uint16_t velocity{0};
    Tick tick{0};
    int key{0};
    int channel{0};
    SharpOrFlat accidental{SharpOrFlat::None};
    int kind{kNoteOff};
    int pressure{0};

    friend bool operator<(const BaseEndNote& a, const BaseEndNote& b)
    {
        return a.tick != b.tick ? a.tick < b.tick : a.key < b.key;
    }
};

} // namespace qs
