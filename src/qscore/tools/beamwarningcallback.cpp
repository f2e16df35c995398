#include "qscore/tools/beamwarningcallback.h"

#include <utility>

namespace qs {
namespace {

const char* BeamRuleText(int code)
{
    switch (code) {
    case 0:
        return "Notes are already beamed.";
    case 1:
        return "All objects must be on the same track.";
    case 2:
        return "All objects must be on the same stave.";
    case 3:
        return "Cannot beam note to itself.";
    case 4:
        return "Cannot beam notes without tails.";
    case 5:
        return "Cannot beam a grace not to an ordinary note.";
    default:
        return nullptr;
    }
}

} // namespace

std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* /*context*/, WarningFunction warning)
{
    return [warning = std::move(warning)](BeamWarning code) {
        const char* text = BeamRuleText(static_cast<int>(code));
        if (text != nullptr && warning)
            (void)warning(
                text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
        return false;
    };
}

} // namespace qs
