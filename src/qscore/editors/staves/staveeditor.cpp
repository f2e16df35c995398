/*
 * Runs the Edit Stave dialog over one stave and writes the confirmed values back to the song. The
 * path is fill, dialog, convert, apply: FillEditStaveArgs builds the record from the stave,
 * ConvertEditStaveArgs refuses a bad title, and StaveOperations applies what passed inside the
 * session's undoable step. The record in the context's dialog memory is read before the dialog and
 * replaced after OK, so choices the stave does not override carry over to the next use.
 */
#include "qscore/editors/staves/staveeditor.h"

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/staves/stavetitlecheck.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

constexpr const char* kEditStaveCaption = "Edit Stave";

// The clef at the stave's start as a radio index: the treble's 0 when the
// stave has none there or an unknown one.
int FirstClefIndex(const Stave& stave, const ISong& song)
{
    const auto clef = bl::KeySigUtils::ClefForTick(song.GetKeySigList(), 0, &stave);
    if (!clef || !*clef) return 0;
    const int type = static_cast<int>((*clef)->GetClefType());
    // The clef's number doubles as the radio index, so it has to lie between 1 and BarberShopBass;
    // a number one past BarberShopBass gives 0, like a missing clef.
    return type >= 1 && type <= static_cast<int>(ClefType::BarberShopBass) ? type : 0;
}

} // namespace

data::AddStaveArgs FillEditStaveArgs(const std::shared_ptr<Stave>& shared, const ISong& song,
                                     const data::AddStaveArgs& kept)
{
    const Stave& stave = *shared;
    // Starting from the kept record means that whatever is not overwritten below comes from the
    // last confirmed edit, possibly of another stave.
    data::AddStaveArgs args = kept;
    args.staveTitle = stave.GetName();
    args.clefTypeIndex = FirstClefIndex(stave, song);
    const int brace = static_cast<int>(stave.GetBraceType());
    if (brace == 0 || brace == 1) args.braceTypeIndex = brace;
    args.selected = song.GetSelectList().IsSelected(&stave);
    // Cleared so that a choice about notes confirmed for an earlier stave is not applied to this
    // one.
    args.selectNotes.reset();
    args.visible = stave.IsVisible();
    args.printable = stave.IsPrintable();
    args.hideClef = stave.IsClefHidden();
    args.hideLines = stave.AreLinesHidden();
    args.join = stave.GetJoinToLast();
    args.brace = stave.GetBraceToLast();
    args.spaceAbove = stave.GetSpaceAbove();
    args.spaceBelow = stave.GetSpaceBelow();
    args.notes = song.CountObjectsOfType(ObjectType::Note, shared);
    return args;
}

std::expected<data::AddStaveArgs, std::string> ConvertEditStaveArgs(const data::AddStaveArgs& args, const ISong& song,
                                                                    const Stave& stave)
{
    if (auto refusal = StaveTitleRefusal(song, stave, args.staveTitle)) return std::unexpected(std::move(*refusal));
    return args;
}

bool EditStave(const EditorContext& editors, const std::shared_ptr<Stave>& stave)
{
    const auto session = stave ? EditSession::Start(editors, *stave) : std::nullopt;
    if (!session) return false;
    const auto& song = session->SharedSong();
    IQSContext& context = *editors.context;
    const data::AddStaveArgs* kept = context.DialogMemory().GetAddStaveArgs();
    // Without a kept record the fill starts from the defaults. The callbacks here and below hold
    // references to locals, so they must not outlive this call.
    EditStaveArgs args{FillEditStaveArgs(stave, *song, kept != nullptr ? *kept : data::AddStaveArgs{}),
                       {},
                       [&song, &stave](const std::string& title) { return StaveTitleRefusal(*song, *stave, title); }};
    // A rename made through this button is applied at once in its own step, so it stays even when
    // Edit Stave is then cancelled.
    args.editTitles = [&editors, &stave]() -> std::optional<std::string> {
        const std::string before = stave->GetName();
        // OK in Stave Titles does not imply a new name, as only its settings may have changed;
        // hence the names are compared too.
        if (!EditStaveTitles(editors, stave) || stave->GetName() == before) return std::nullopt;
        return stave->GetName();
    };
    const auto edit = RunEditorDialog(*editors.ui, kEditStaveDialogId, args, [&](const EditStaveArgs& confirmed) {
        return ConvertEditStaveArgs(confirmed.values, *song, *stave);
    });
    if (!edit) return false;
    context.DialogMemory().SetAddStaveArgs(*edit);
    session->Apply(kEditStaveCaption, [&] {
        // Lives to the end of the lambda, so the edit below runs in the Current mode.
        const EditModeScope current(context.EditSettings(), EditMode::Current);
        auto* notifier = editors.notifier != nullptr ? editors.notifier : context.Services().GetNotifier();
        StaveOperations(ScoreServices{song, notifier, UndoManagerOf(context),
                                      &context.Services().GetControlFlagsStore(),
                                      context.Services().GetScoreSettings()},
                        ViewStateOf(&context), LayoutOf(context))
            .ApplyStaveEdit(song, *edit, stave);
    });
    return true;
}

} // namespace qs::dlg
