#pragma once

#include <vector>

#include "qscore/base/rulemarktype.h"

// The rule marks that a kind's objects snap to when placed or dragged, one
// list for each way kinds snap, so that kinds that snap alike say so by name.
namespace qs::hitparts {

// Every mark a ruler makes: a kind that stands at a sign's place as well as a note's.
[[nodiscard]] const std::vector<RuleMarkType>& EveryMark();
// Where a note may stand: past a bar's signs, at a division, a tuplet's or a
// pad's mark; also what stands over a note (an ornament, a symbol).
[[nodiscard]] const std::vector<RuleMarkType>& NotePlaces();
// A note's places but a tuplet's marks: lyrics and regions run along the
// bar's divisions.
[[nodiscard]] const std::vector<RuleMarkType>& DivisionPlaces();

} // namespace qs::hitparts
