/*
 * Edits a key signature's key, stave and play start offset. EditKeySig fills the record from the
 * signature and its song, runs the dialog with ConvertKeySigArgs as the check, and passes the
 * result to ApplyKeySigEdit before asking for a page rebuild. Conversion turns the labels and
 * names of the record back into a key type and a stave of the song, and changes nothing itself.
 */
#include "qscore/editors/markings/keysigeditor.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/conversioncheck.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/validators/validator.h"
#include "qscore/layout/istaveview.h"
#include "qscore/markings/ikeysigedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

KeySigArgs FillKeySigArgs(const MusicObjectImpl& keySig, const ISong& song)
{
    KeySigArgs args;
    const IMusicObjectEdit& object = EditOf(keySig);
    const auto* key = KindEditOf<IKeySigEdit>(keySig);
    if (key == nullptr) return args;
    for (const KeySigType type : KeySigTypesSharpsFirst()) {
        args.keySig.AddString(KeySigNameFromType(type), type == key->GetKeySig().type);
    }
    // The list is built without "[all]", since ConvertKeySigArgs looks the chosen name up among
    // the song's staves.
    args.stave = StaveComboData(song, object.ObjectView().GetStave().get(), false);
    args.playStartOffset = object.GetPlayTickOffset();
    return args;
}

std::expected<KeySigEdit, std::string> ConvertKeySigArgs(const KeySigArgs& args, const MusicObjectImpl& keySig,
                                                         const ISong& song)
{
    const auto* current = KindEditOf<IKeySigEdit>(keySig);
    if (current == nullptr) return std::unexpected(std::string("there is no key signature"));
    // The key box takes typing, so its text may name no key.
    const std::string& keyName = args.keySig.GetSelection();
    // Held in a local because the iterator found next points into it and is still read when the
    // edit is built.
    const auto types = KeySigTypesSharpsFirst();
    const auto key = std::ranges::find_if(types, [&](KeySigType type) { return KeySigNameFromType(type) == keyName; });
    if (key == types.end()) return std::unexpected(fmt::format("\"{}\" is not a key signature", keyName));
    // The range is symmetric: 32767 and -32767 pass, while -32768 is refused although 16 bits
    // could hold it.
    if (!FitsStoredNumber(args.playStartOffset))
        return std::unexpected(fmt::format("The play start offset \"{}\" must lie from {} to {} ticks.",
                                           args.playStartOffset, -kLargestStoredNumber, kLargestStoredNumber));
    // The dialog has no field for the mode, so it is taken from the signature as it stands. The
    // stave starts as null, which ApplyKeySigEdit reads as keeping the present one.
    KeySigEdit edit{{*key, current->GetKeySig().mode}, nullptr, args.playStartOffset};
    const std::string& staveName = args.stave.GetSelection();
    if (!staveName.empty()) {
        const auto& staves = song.GetStaves();
        const auto stave = std::ranges::find_if(
            staves, [&](const auto& candidate) { return ViewOf(*candidate).GetName() == staveName; });
        // An empty name is no error, but a name that matches no stave is, so a mistyped stave
        // keeps the dialog open.
        if (stave == staves.end()) return std::unexpected(fmt::format("there is no stave \"{}\"", staveName));
        edit.stave = *stave;
    }
    return edit;
}

void ApplyKeySigEdit(MusicObjectImpl& keySig, const KeySigEdit& edit)
{
    auto* key = KindEditOf<IKeySigEdit>(keySig);
    IMusicObjectEdit& object = EditOf(keySig);
    const auto song = object.ObjectView().GetSong().lock();
    if (key == nullptr || !song) return;
    // Opened only once the key and the song are known to exist, and before the first setter, so
    // that offset, key and stave are undone together.
    song->StartNewOperation("Edit Key Signature", ISong::kOpenOperation);
    object.SetPlayTickOffset(edit.playStartOffset);
    key->SetKeySig(edit.key);
    // The stave is set only when one was named and it differs from the present one; confirming the
    // dialog with the stave unchanged makes no such call.
    if (edit.stave && edit.stave != object.ObjectView().GetStave()) object.SetStave(edit.stave);
}

// The caller must supply both a context and a user interaction, as both are dereferenced here
// directly. The song is held by a shared pointer for the whole run, so the references given to the
// conversion stay valid while the dialog is open.
bool EditKeySig(const EditorContext& editors, MusicObjectImpl& keySig)
{
    IQSContext& context = *editors.context;
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const IMusicObjectEdit& object = EditOf(keySig);
    const auto song = KindEditOf<IKeySigEdit>(keySig) != nullptr ? object.ObjectView().GetSong().lock() : nullptr;
    if (!song) return false;
    KeySigArgs args = FillKeySigArgs(keySig, *song);
    // This runs as the dialog's check and again on the confirmed record, so it must stay free of
    // side effects.
    const auto convert = [&](const KeySigArgs& confirmed) { return ConvertKeySigArgs(confirmed, keySig, *song); };
    const auto edit = RunEditorDialog(*editors.ui, kKeySigDialogId, args, convert);
    if (!edit) return false;
    ApplyKeySigEdit(keySig, *edit);
    if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
    return true;
}

} // namespace qs::dlg
