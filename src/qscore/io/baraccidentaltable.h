#pragma once

#include <array>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/carriedaccidental.h"

namespace qs {

// The accidentals that hold until the end of a bar, by staff step, as a
// player reads them (CarriedAccidental). Steps outside the table carry
// nothing and are never written, so an extreme pitch cannot reach past it.
class BarAccidentalTable {
public:
    static constexpr int kSize = 256;

    // What a note of the bar at the tick on the step, with no accidental of its own, takes.
    [[nodiscard]] SharpOrFlat At(NotePitch step, Bar bar, Tick tick) const;
    // A note of the bar at the tick on the step writes its accidental.
    void Mark(NotePitch step, Bar bar, Tick tick, SharpOrFlat accidental);
    // The accidental a note without one of its own sounds with, or its own,
    // which it then writes through the bar.
    SharpOrFlat Read(NotePitch step, Bar bar, Tick tick, SharpOrFlat own);
    // Takes back what Mark wrote for a note that is then left out, as
    // though it had never been read.
    void Unmark(NotePitch step, Bar bar, Tick tick, SharpOrFlat accidental);

private:
    [[nodiscard]] static bool Holds(int step) { return step >= 0 && step < kSize; }

    std::array<CarriedAccidental, kSize> m_entries{};
    // What Mark wrote in each step's bar, one entry a note, so that a note
    // taken back leaves what the others wrote.
    std::array<std::vector<std::pair<Bar, std::pair<Tick, SharpOrFlat>>>, kSize> m_written{};
};

} // namespace qs
