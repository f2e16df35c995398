/*
 * Turns a broken connection rule into a message and a yes or no. RuleOf gives each code its text
 * and, where the user may decide, a configuration key. The callback then shows the text through
 * the given warning function: without a key it always refuses, with one it returns the user's
 * answer.
 */
#include "qscore/tools/tiewarningcallback.h"

#include <utility>

#include "qscore/tools/configwarningswitch.h"

namespace qs {
namespace {

struct TieRule {
    const char* text;
    // The question's switch; none for a rule that stops the connection.
    const char* key;
};

TieRule RuleOf(TieWarning code)
{
    switch (code) {
    case TieWarning::LeftNoteAlreadyTied:
        return {"Left note already tied.", nullptr};
    case TieWarning::RightNoteAlreadyTied:
        return {"Right note already tied.", nullptr};
    case TieWarning::DifferentTracks:
        return {"All objects must be on the same track.", nullptr};
    case TieWarning::DifferentStaves:
        return {"All objects must be on the same stave.", nullptr};
    case TieWarning::DifferentPitches:
        return {"Notes have different pitches. The second note will play as a tied note and its pitch ignored. "
                "Tie anyway?",
                "Warnings.TieDifferentPitchNotes"};
    case TieWarning::DifferentAccidentals:
        return {"Notes have same positon on scale, but different pitch. The second note will play as a tied note "
                "and its pitch ignored. Tie anyway?",
                "Warnings.TieDifferentSharpOrFlatNotes"};
    case TieWarning::NotConsecutive:
        return {"Notes are not consecutive. Tie anyway?", "Warnings.TieUnconsecutiveNotes"};
    case TieWarning::SameNote:
        return {"A note cannot be tied to itself.", nullptr};
    // A code with no text makes the callback refuse without a message.
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

std::function<bool(TieWarning)> MakeTieWarningCallback(IQSContext* context, WarningFunction warning)
{
    // The context is captured as a bare pointer, so it must outlive the callback.
    return [context, warning = std::move(warning)](TieWarning code) {
        const TieRule rule = RuleOf(code);
        if (rule.text == nullptr || !warning) return false;
        // The warning function's answer is dropped here, so confirming "Left note already tied."
        // still refuses the tie. The switch always reads true and its setter does nothing, so this
        // message cannot be turned off.
        if (rule.key == nullptr) {
            (void)warning(
                rule.text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
            return false;
        }
        const auto question = MakeConfigWarningSwitch(context, rule.key);
        return warning(rule.text, IQSBaseWindow::CanDisableWarning::Yes, question.isEnabled, question.setEnabled);
    };
}

} // namespace qs
