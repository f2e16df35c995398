#include "qscore/tools/beamwarningcallback.h"

#include <utility>

namespace qs {
namespace {

const char* BeamRuleText(BeamWarning code)
{
    switch (code) {
    case BeamWarning::AlreadyBeamed:
        return "Notes are already beamed.";
    case BeamWarning::DifferentTracks:
        return "All objects must be on the same track.";
    case BeamWarning::DifferentStaves:
        return "All objects must be on the same stave.";
    case BeamWarning::SameNote:
        return "Cannot beam note to itself.";
    case BeamWarning::NoTails:
        return "Cannot beam notes without tails.";
    case BeamWarning::GraceWithOrdinary:
        return "Cannot beam a grace not to an ordinary note.";
    default:
        return nullptr;
    }
}

} // namespace

std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* /*context*/, WarningFunction warning)
{
    return [warning = std::move(warning)](BeamWarning code) {
        const char* text = BeamRuleText(code);
        if (text != nullptr && warning)
            (void)warning(
                text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
        return false;
    };
}

} // namespace qs
