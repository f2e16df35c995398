#include "qscore/base/scorecoord.h"

#include <fmt/format.h>

#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"

namespace qs {

std::string ScoreCoord::ToString() const
{
    const auto owner = stave.lock();
    return fmt::format("tick {} ruler {} stave {} pitch {} {}", tick, ruler ? FormatRuler(*ruler) : "?",
                       owner ? owner->GetName() : "?", pitch, isValid ? "valid" : "invalid");
}

} // namespace qs
