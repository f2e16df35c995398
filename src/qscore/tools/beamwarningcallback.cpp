#include "qscore/tools/beamwarningcallback.h"

#include <memory>
#include <set>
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

// The rules already told by one callback. A command makes one callback and
// may meet a rule at many pairs of notes: each is told once, as the beam
// stops whatever the answer. Copies of the callback share what was told.
class ToldRules {
public:
    // True the first time the rule is met.
    bool FirstTime(BeamWarning code) { return m_told->insert(code).second; }

private:
    std::shared_ptr<std::set<BeamWarning>> m_told = std::make_shared<std::set<BeamWarning>>();
};

} // namespace

std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* /*context*/, WarningFunction warning)
{
    return [warning = std::move(warning), told = ToldRules{}](BeamWarning code) mutable {
        const char* text = RuleOf(code).text;
        if (text != nullptr && warning && told.FirstTime(code))
            (void)warning(
                text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
        return false;
    };
}

std::function<bool(BeamWarning)> MakeAutoLayoutBeamWarningCallback(IQSContext* context, WarningFunction warning)
{
    return [context, warning = std::move(warning), told = ToldRules{}](BeamWarning code) mutable {
        const BeamRule rule = RuleOf(code);
        if (rule.text == nullptr || !warning || !told.FirstTime(code)) return false;
        const auto shown = MakeConfigWarningSwitch(context, rule.autoLayoutKey);
        (void)warning(rule.text, IQSBaseWindow::CanDisableWarning::Yes, shown.isEnabled, shown.setEnabled);
        return false;
    };
}

} // namespace qs
