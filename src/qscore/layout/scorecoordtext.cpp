/*
 * Turns a score coordinate into one line of text for reading; the stave is locked first, so one
 * that is gone prints as "?".
 */
#include "qscore/layout/scorecoordtext.h"

#include <fmt/format.h>

#include "qscore/layout/istaveview.h"
#include "qscore/layout/ruler.h"

namespace qs {

std::string FormatScoreCoord(const ScoreCoord& coord)
{
    const auto owner = ViewOf(coord.stave.lock());
    return fmt::format("tick {} ruler {} stave {} pitch {} {}", coord.tick,
                       coord.ruler ? FormatRuler(*coord.ruler) : "?", owner ? owner->GetName() : "?", coord.pitch,
                       coord.isValid ? "valid" : "invalid");
}

} // namespace qs
