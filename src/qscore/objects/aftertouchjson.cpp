/*
 * Formats three numbers as decimal text in a map, which iterates by key, not in the order written
 * here.
 */
#include "qscore/objects/aftertouchjson.h"

#include <fmt/format.h>

namespace qs {

std::map<std::string, std::string> AfterTouchJson(unsigned id, Tick tick, int pressure)
{
    return {{"id", fmt::format("{}", id)},
            {"m_tick", fmt::format("{}", tick)},
            {"m_pressure", fmt::format("{}", pressure)}};
}

} // namespace qs
