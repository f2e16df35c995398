#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/base/pitchconversion.h"
#include "qscore/editors/markings/keysigargs.h"

namespace qs {
class ISong;
class MusicObjectImpl;
class Stave;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// What a confirmed key-signature dialog changes.
struct KeySigEdit {
    KeySigDetails key;
    // None when the dialog named no stave: the signature keeps its own.
    std::shared_ptr<Stave> stave;
    int playStartOffset{0};
};

// The record for a key signature: the fifteen keys, C major first, then the
// sharp keys and the flat keys, with its own selected; the song's staves
// with its own selected; its play start offset.
[[nodiscard]] KeySigArgs FillKeySigArgs(const MusicObjectImpl& keySig, const ISong& song);
// The key must be one of the list's and the stave one of the song's; the
// mode of the signature stays.
[[nodiscard]] std::expected<KeySigEdit, std::string>
ConvertKeySigArgs(const KeySigArgs& args, const MusicObjectImpl& keySig, const ISong& song);
// Applies the edit as the one undoable step "Edit Key Signature".
void ApplyKeySigEdit(MusicObjectImpl& keySig, const KeySigEdit& edit);

// Runs the Edit Key Signature dialog over the signature and applies it; the
// page is laid out again. Nothing while the song plays; true on OK.
bool EditKeySig(const EditorContext& editors, MusicObjectImpl& keySig);

} // namespace qs::dlg
