/*
 * Makes tuplets from a dragged pair of notes or from the selection. Both ways find the two ends
 * and a step length, then meet in Tupletise, which offers a prototype bracket in the dialog and
 * asks the song for the tuplet only once it is confirmed. The undo step is opened after the dialog
 * and dropped again if the song refuses.
 */
#include "qscore/tools/triplettool.h"

#include <utility>
#include <vector>

#include "common/sharporflat.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/markings/triplet.h"
#include "qscore/markings/tupletcalculator.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/musicobjectflags.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/simpleselectlist.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {
namespace {

// The bracket's shape as the tool first offers it, in page units.
constexpr int kBracketStartGap = 15;
constexpr int kBracketEndGap = 15;
constexpr int kBracketMidOffset = 20;

// The bracket starts out with its first note's orientation; a null object, or one that is no
// MusicObjectImpl, gives 0.
int OrientationOf(const std::shared_ptr<ITieable>& object)
{
    const auto score = std::dynamic_pointer_cast<MusicObjectImpl>(object);
    return score ? score->GetOrientation() : 0;
}

} // namespace

TripletTool::TripletTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(context, notifier, std::move(warning),
                    {.tool = inverted ? MusicToolType::InvertedTuplet : MusicToolType::Tuplet,
                     .inverted = inverted,
                     .cursor = ToolCursor::Tuplet,
                     // A note bracketed on both sides takes no more.
                     .mayStartAt =
                         [](const ITieable& object) {
                             return object.CanTie() && !(object.GetTripletLeft() && object.GetTripletRight());
                         },
                     .mayEndAt = [](const ITieable& object) { return object.CanTie(); },
                     .refusalAtPress = 272,    // "Can't tripletise from that object."
                     .refusalAtRelease = 273}) // "Can't tripletise to that object."
{}

void TripletTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    m_second = found;
    OrderByTick();
    // An end without duration lends no step: ends of 0 and 240 ticks give 240. If both are 0 there
    // is no length to count steps by, and nothing is made.
    const Tick step = m_first->GetDuration() != 0 ? m_first->GetDuration() : m_second->GetDuration();
    if (step == 0) return;
    // Tupletise works on a list, so the dragged pair gets a temporary one and the user's selection
    // plays no part.
    SimpleSelectList pair(
        Song(), UndoManagerOf(*Context()),
        {std::dynamic_pointer_cast<ISelectable>(m_first), std::dynamic_pointer_cast<ISelectable>(m_second)});
    Tupletise(m_first, m_second, step, pair);
}

// Returns true on every path, also when no tuplet was made.
bool TripletTool::ConnectSelected()
{
    const auto song = Song();
    if (!song) return true;
    auto& selection = song->GetSelectList();
    // The range comes latest first, the reverse of the order Tupletise takes its ends in.
    const auto [latest, earliest] = selection.GetObjectRange();
    if (!earliest || !latest) return true;
    // The first object with a duration, in the list's own order, sets the step: durations of 0,
    // 120 and 240 give 120. If none has one, step stays 0 and the dialog is not shown.
    Tick step = 0;
    for (const auto& object : selection.GetObjects()) {
        const auto tieable = std::dynamic_pointer_cast<ITieable>(object);
        if (tieable && tieable->GetDuration() != 0) {
            step = tieable->GetDuration();
            break;
        }
    }
    if (step != 0) Tupletise(earliest, latest, step, selection);
    return true;
}

void TripletTool::Tupletise(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last, Tick step,
                            ISelectList& list)
{
    const auto song = Song();
    auto* frame = Context() ? Context()->Ports().GetFrameWindow() : nullptr;
    auto* state = ViewState();
    // This must come before the prototype, whose construction dereferences the context and the
    // song. A null context is caught too, since it leaves frame null.
    if (!song || !frame || !state || !first || !last) return;
    // The same object goes to the dialog and then to the song, so what the dialog stores in it
    // reaches the tuplet.
    const auto prototype = std::make_shared<Triplet>(
        ScoreServices{song, Notifier(), UndoManagerOf(*Context()), &Context()->Services().GetControlFlagsStore(),
                      Context()->Services().GetScoreSettings()},
        song->GetCurrentTrack(), state->current.stave, first, last, SharpOrFlat::None, MusicObjectFlags{},
        OrientationOf(first), kBracketStartGap, kBracketEndGap, kBracketMidOffset,
        TupletCalculator::CountSteps(first, last, step));
    // An empty answer counts as a cancel, just like false.
    if (!frame->Edit(*prototype, prototype->GetDisplayObjectType()).value_or(false)) return;
    // The dialog edits a bracket no song holds, which leaves no step: the
    // tuplet and the notes it retimes are a step of their own, as from the menu.
    OpenStep("Tuplet");
    const bool made = song->TupletiseSelected(step, prototype, list, IsInverted() ? 1 : 0,
                                              MakeTieWarningCallback(Context(), Warning()));
    // Notes are retimed only with their bracket: a refused tuplet leaves no step.
    if (!made) DropEmptyStep();
}

} // namespace qs
