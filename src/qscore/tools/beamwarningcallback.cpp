#include "qscore/tools/beamwarningcallback.h"

#include <utility>

#include "qscore/tools/configwarningswitch.h"

namespace qs {
namespace {

struct BeamRule {
    const char* text;
    // The switch of the warning when Auto Layout meets the rule.
    const char* autoLayoutKey;
};

BeamRule RuleOf(BeamWarning code)
{
    switch (code) {
    case BeamWarning::AlreadyBeamed:
        return {"Notes are already beamed.", "Warnings.AutoBeamAlreadyBeamedNotes"};
    case BeamWarning::DifferentTracks:
        return {"All objects must be on the same track.", "Warnings.AutoBeamDifferentTrackNotes"};
    case BeamWarning::DifferentStaves:
        return {"All objects must be on the same stave.", "Warnings.AutoBeamDifferentStaveNotes"};
    case BeamWarning::SameNote:
        return {"Cannot beam note to itself.", "Warnings.AutoBeamNoteToItself"};
    case BeamWarning::NoTails:
        return {"Cannot beam notes without tails.", "Warnings.AutoBeamNotesWithoutTails"};
    case BeamWarning::GraceWithOrdinary:
        return {"Cannot beam a grace not to an ordinary note.", "Warnings.AutoBeamGraceWithOrdinaryNote"};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* /*context*/, WarningFunction warning)
{
    return [warning = std::move(warning)](BeamWarning code) {
        const char* text = RuleOf(code).text;
        if (text != nullptr && warning)
            (void)warning(
                text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
        return false;
    };
}

std::function<bool(BeamWarning)> MakeAutoLayoutBeamWarningCallback(IQSContext* context, WarningFunction warning)
{
    return [context, warning = std::move(warning)](BeamWarning code) {
        const BeamRule rule = RuleOf(code);
        if (rule.text == nullptr || !warning) return false;
        const auto shown = MakeConfigWarningSwitch(context, rule.autoLayoutKey);
        (void)warning(rule.text, IQSBaseWindow::CanDisableWarning::Yes, shown.isEnabled, shown.setEnabled);
        return false;
    };
}

} // namespace qs
