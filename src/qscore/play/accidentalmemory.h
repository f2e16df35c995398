#pragma once

#include <map>
#include <utility>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/carriedaccidental.h"

namespace qs {

// The accidentals written earlier in the bar that still act on later notes of
// the same stave and staff pitch, as in staff notation; notes of one tick are
// read together (CarriedAccidental). One entry per (stave, pitch), keyed so
// that a long song costs no more per note than a short one.
class AccidentalMemory {
public:
    // The accidental a note without one of its own sounds with, or its own,
    // which it then writes through the bar.
    SharpOrFlat Read(int staveNumber, NotePitch pitch, Bar bar, Tick tick, SharpOrFlat own);

private:
    std::map<std::pair<int, NotePitch>, CarriedAccidental> m_entries;
};

} // namespace qs
