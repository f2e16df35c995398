#pragma once

#include "common/musictypes.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

// A tick tied to an x position on a line of music.
struct RuleMark {
    RuleMarkType type{RuleMarkType::Division};
    int x{0};
    Tick tick{0};

    friend bool operator==(const RuleMark&, const RuleMark&) = default;
};

} // namespace qs
