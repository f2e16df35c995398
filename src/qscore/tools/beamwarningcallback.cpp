#include "qscore/tools/beamwarningcallback.h"

#include <array>

namespace qs {
namespace {

constexpr std::array<const char*, 6> kBeamRules{
    "Notes are already beamed.",
    "All objects must be on the same track.",
    "All objects must be on the same stave.",
    "Cannot beam note to itself.",
    "Cannot beam notes without tails.",
    "Cannot beam a grace not to an ordinary note.",
};

} // namespace

std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* /*context*/, WarningFunction warning)
{
    return [warning = std::move(warning)](BeamWarning code) {
        const int index = static_cast<int>(code);
        if (index < 0 || index >= static_cast<int>(kBeamRules.size()) || !warning) return false;
        (void)warning(
            kBeamRules[static_cast<std::size_t>(index)], IQSBaseWindow::CanDisableWarning::No, [] { return true; },
            [](bool) {});
        return false;
    };
}

} // namespace qs
