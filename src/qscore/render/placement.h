#pragma once

#include <vector>

#include "qscore/base/rulemarktype.h"

namespace qs {

class MusicObjectImpl;

// Where an object of each kind stands on the page and what it snaps to,
// worked out by its kind's renderer; the score objects hold none of it.
namespace placement {

// The rule marks a dragged or placed object snaps to: its kind's renderer's,
// and the tick's marks up to the clef's for a kind without one.
[[nodiscard]] std::vector<RuleMarkType> HitPartsOf(const MusicObjectImpl& object);

} // namespace placement

} // namespace qs
