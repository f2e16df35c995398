/*
 * Builds valid score places and compares them field by field.
 */
#include "qscore/base/scorecoord.h"

#include <utility>

namespace qs {

ScoreCoord::ScoreCoord(Tick tick, std::shared_ptr<Ruler> ruler, const std::shared_ptr<Stave>& stave, NotePitch pitch)
    : tick(tick),
      ruler(std::move(ruler)),
      stave(stave),
      pitch(pitch),
      isValid(true)
{}

bool operator!=(const ScoreCoord& a, const ScoreCoord& b)
{
    // Lines and staves compare by identity, not content; two places whose staves are both gone can
    // be equal.
    return a.tick != b.tick || a.ruler != b.ruler || a.stave.lock() != b.stave.lock() || a.pitch != b.pitch ||
           a.isValid != b.isValid;
}

} // namespace qs
