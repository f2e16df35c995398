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
#include "qscore/editors/validators/validator.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/keysig.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

KeySigArgs FillKeySigArgs(const KeySig& keySig, const ISong& song)
{
    KeySigArgs args;
    for (const KeySigType type : KeySigTypesSharpsFirst()) {
        args.keySig.AddString(KeySigNameFromType(type), type == keySig.GetKeySigType());
    }
    args.stave = StaveComboData(song, keySig.GetStave().get(), false);
    args.playStartOffset = keySig.GetPlayTickOffset();
    return args;
}

std::expected<KeySigEdit, std::string> ConvertKeySigArgs(const KeySigArgs& args, const KeySig& keySig,
                                                         const ISong& song)
{
    // The key box takes typing, so its text may name no key.
    const std::string& keyName = args.keySig.GetSelection();
    const auto types = KeySigTypesSharpsFirst();
    const auto key = std::ranges::find_if(types, [&](KeySigType type) { return KeySigNameFromType(type) == keyName; });
    if (key == types.end()) return std::unexpected(fmt::format("\"{}\" is not a key signature", keyName));
    KeySigEdit edit{{*key, keySig.GetKeySigMode()}, nullptr, args.playStartOffset};
    const std::string& staveName = args.stave.GetSelection();
    if (!staveName.empty()) {
        const auto& staves = song.GetStaves();
        const auto stave =
            std::ranges::find_if(staves, [&](const auto& candidate) { return candidate->GetName() == staveName; });
        if (stave == staves.end()) return std::unexpected(fmt::format("there is no stave \"{}\"", staveName));
        edit.stave = *stave;
    }
    return edit;
}

void ApplyKeySigEdit(KeySig& keySig, const KeySigEdit& edit)
{
    const auto song = keySig.GetSong().lock();
    if (!song) return;
    song->StartNewOperation("Edit Key Signature", ISong::kOpenOperation);
    keySig.SetPlayTickOffset(edit.playStartOffset);
    keySig.SetKeySig(edit.key);
    if (edit.stave && edit.stave != keySig.GetStave()) keySig.SetStave(edit.stave);
}

bool EditKeySig(const EditorContext& editors, KeySig& keySig)
{
    IQSContext& context = *editors.context;
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const auto song = keySig.GetSong().lock();
    if (!song) return false;
    KeySigArgs args = FillKeySigArgs(keySig, *song);
    const auto convert = [&](const KeySigArgs& confirmed) { return ConvertKeySigArgs(confirmed, keySig, *song); };
    const auto edit = RunEditorDialog(*editors.ui, kKeySigDialogId, args, convert);
    if (!edit) return false;
    ApplyKeySigEdit(keySig, *edit);
    if (INotifier* notifier = keySig.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
    return true;
}

} // namespace qs::dlg
