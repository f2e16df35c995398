/*
 * Turns the selected notes into a tuplet after showing the user a bracket to adjust.
 * MakeTupletPrototype measures the selection and RunTupletCommand fills the dialog from the
 * result. Both build their bracket through MakeBracket, so the confirmed one differs from the
 * offered one only in what the dialog returned. The undo step is opened after the confirmation,
 * which means a cancelled dialog leaves none behind.
 */
#include "qscore/editors/edit/tupletcommand.h"

#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/tripleteditor.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/musicobjectflags.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

constexpr int kBracketGap = 15;
constexpr int kMidOffset = 20;
constexpr int kNotInverted = 0;

// The first selected score object, in selection order, that lasts.
Tick FirstSelectedLength(const ISelectList& selection)
{
    for (const auto& entry : selection) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
        if (object && object->GetDuration() != 0) return object->GetDuration();
    }
    // Zero means no selected object has a length. MakeTupletPrototype divides by this result, so
    // it has to test for zero first.
    return 0;
}

// Both ends must be non-null, since stave and orientation are taken from the earliest. The
// parameters run earliest, then latest, the reverse of the pair GetObjectRange returns.
std::shared_ptr<Triplet> MakeBracket(IQSContext& context, const std::shared_ptr<ISong>& song,
                                     const std::shared_ptr<MusicObjectImpl>& earliest,
                                     const std::shared_ptr<MusicObjectImpl>& latest, int numberToShow, bool visible)
{
    MusicObjectFlags flags;
    flags.isVisible = visible;
    return std::make_shared<Triplet>(
        ScoreServices{song, context.Services().GetNotifier(), UndoManagerOf(context),
                      &context.Services().GetControlFlagsStore(), context.Services().GetScoreSettings()},
        song->GetCurrentTrack(), earliest->GetStave(), earliest, latest, SharpOrFlat::None, flags,
        earliest->GetOrientation(), kBracketGap, kBracketGap, kMidOffset, numberToShow);
}

} // namespace

std::shared_ptr<Triplet> MakeTupletPrototype(IQSContext& context, const std::shared_ptr<ISong>& song)
{
    // Checked before anything is built, because the bracket is given the notifier and the undo
    // manager.
    if (!song || context.Services().GetNotifier() == nullptr || UndoManagerOf(context) == nullptr) return nullptr;
    const auto& selection = song->GetSelectList();
    const auto [latest, earliest] = selection.GetObjectRange();
    if (!latest || !earliest) return nullptr;
    const Tick step = FirstSelectedLength(selection);
    if (step == 0) return nullptr;
    // The extra 1 counts the object at the latest tick itself. Notes at ticks 0, 240 and 480 with
    // a first length of 240 give 480 / 240 + 1 = 3. A remainder is dropped: a latest tick of 500
    // still gives 3.
    const int numberToShow = static_cast<int>((latest->GetTick() - earliest->GetTick()) / step + 1);
    return MakeBracket(context, song, earliest, latest, numberToShow, true);
}

bool RunTupletCommand(platform::IUserInteraction& ui, IQSContext& context,
                      const std::function<bool(TieWarning)>& onWarning)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    // Building the offer also tests the selection: without two ends and a length there is nothing
    // to show, and the command stops before the dialog.
    const auto offered = MakeTupletPrototype(context, song);
    if (!offered) return false;
    TupletArgs args = FillTupletArgs(*offered, context.EditSettings().GetCrotchetDuration());
    const auto edit = RunEditorDialog(ui, kTupletDialogId, args,
                                      [](const TupletArgs& confirmed) { return ConvertTupletArgs(confirmed); });
    if (!edit) return false;
    // The confirmed bracket is made afresh: the offered one belongs to no
    // song, so its fields are not edited through undoable setters.
    const auto [latest, earliest] = song->GetSelectList().GetObjectRange();
    // Relies on the offer having found both ends of this same selection.
    const auto prototype = MakeBracket(context, song, earliest, latest, edit->numberToShow, edit->visible);
    // MakeBracket takes no span, so it is set here, before the song receives the bracket.
    prototype->SetSpan(edit->span);
    // Opened before the song is changed, so that the change falls into this step.
    song->StartNewOperation(kTupletCaption, ISong::kOpenOperation);
    return song->TupletiseSelected(0, prototype, song->GetSelectList(), kNotInverted, onWarning);
}

} // namespace qs::dlg
