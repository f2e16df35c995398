#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "common/keysigtype.h"
#include "qscore/editors/edit/transposeargs.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/transposetype.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
class ISong;
} // namespace qs

namespace qs::dlg {

// The key list's last entry: no key matches the semitones typed.
inline constexpr const char* kUnknownKey = "[unknown]";
inline constexpr const char* kTransposeWarningCaption = "Transpose without Key Signatures";
inline constexpr const char* kTransposeWarningText =
    "You have not selected any key signatures. To transpose notes you need to select both key signatures and "
    "notes. Select Ok to change the note pitches anyway, or Cancel to exit and select key signatures.";

// A confirmed Transpose record, as the song's Transpose takes it.
struct TransposeEdit {
    DeltaKeySig delta;
    bool transposeKeySignatures{false};
    TransposeType type{TransposeType::Chromatic};
};

// C major, the sharp keys by growing count, then the flat keys by growing count.
[[nodiscard]] std::vector<KeySigType> TransposeKeyOrder();

// Whether a key signature is among the selected objects.
[[nodiscard]] bool SelectionHasKeySig(const ISong& song);
// The key the music to move is in: the key signature in force on the stave
// of the earliest selected note at its tick, or with no note selected the
// last one on the current stave; C major where none is. Empty when there is
// no stave to ask.
[[nodiscard]] std::optional<KeySigType> FindCurrentKey(const ISong& song, const IQSContext& context);

// The record as the dialog opens over the current key.
[[nodiscard]] TransposeArgs MakeTransposeArgs(KeySigType currentKey, bool keySigsSelected);
// Semitones from the current key's tonic up or down to the chosen key's,
// the shorter way (-6 to +6).
[[nodiscard]] int SemitonesToKey(KeySigType currentKey, KeySigType chosenKey);
// The key whose tonic lies the semitones above the current key's, spelt with
// sharps or flats as chosen; none when no key of that spelling has the tonic.
[[nodiscard]] std::optional<KeySigType> KeyAfterSemitones(KeySigType currentKey, int semitones, bool sharps);

// Octaves from -10 to 10 and semitones (or steps) from -100 to 100, each
// read as a number field (an empty one counts 0): a text that is no whole
// number is refused as in every number field, a number out of its range with
// the field's message.
[[nodiscard]] std::expected<TransposeEdit, std::string> ConvertTransposeArgs(const TransposeArgs& args);

// Transpose...: asks before moving notes without their key signatures (a
// question the user can switch off), runs the dialog and transposes the
// selection as one undo step; true when the song was asked to.
bool RunTransposeCommand(platform::IUserInteraction& ui, IQSContext& context);

} // namespace qs::dlg
