#pragma once

#include <memory>
#include <string>

#include "common/musictypes.h"

namespace qs {

class Ruler;
class Stave;

// A place in the score: a tick on a line of music, a stave and a pitch. It
// keeps its line alive but not its stave, which may be deleted meanwhile. A
// default one (all zero, no line, no stave) is the invalid place.
struct ScoreCoord {
    ScoreCoord() = default;
    // Always a valid place.
    ScoreCoord(Tick tick, std::shared_ptr<Ruler> ruler, const std::shared_ptr<Stave>& stave, NotePitch pitch);
    ScoreCoord(const ScoreCoord&) = default;
    // Leaves the source without line and stave; tick, pitch and validity stay.
    ScoreCoord(ScoreCoord&&) noexcept = default;
    ScoreCoord& operator=(const ScoreCoord&) = default;
    ScoreCoord& operator=(ScoreCoord&&) noexcept = default;
    ~ScoreCoord() = default;

    // Staves are compared as they are now: a deleted stave counts as none.
    friend bool operator!=(const ScoreCoord& a, const ScoreCoord& b);
    friend bool operator==(const ScoreCoord& a, const ScoreCoord& b) { return !(a != b); }

    Tick tick{0};
    std::shared_ptr<Ruler> ruler;
    std::weak_ptr<Stave> stave;
    NotePitch pitch{0};
    bool isValid{false};
};

} // namespace qs
