/*
 * Transposes the selected music by an amount typed in a dialog. RunTransposeCommand leads: it
 * works out the current key, warns when the selection holds no key signature, fills a
 * TransposeArgs record from what it found, runs the dialog and passes the converted edit to the
 * song. Nothing in the song changes until that last step, so each earlier return leaves it as it
 * was. SemitonesToKey and KeyAfterSemitones translate between a key choice and a semitone count
 * and need no song.
 */
#include "qscore/editors/edit/transposecommand.h"

#include <limits>
#include <memory>

#include "qscore/base/names/keysignames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/warning/showwarning.h"
#include "qscore/markings/keytransposition.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

// The two limits hold for each field by itself, so the sum may reach 10 * 12 + 100 = 220 semitones
// either way.
constexpr int kMaxOctaves = 10;
constexpr int kMaxSemitones = 100;
constexpr int kSemitonesPerOctave = 12;
constexpr int kHalfOctave = 6;

// The selected note with the smallest tick; the first of equals.
std::shared_ptr<IMusicObjectView> EarliestSelectedNote(const ISong& song)
{
    std::shared_ptr<IMusicObjectView> earliest;
    for (const auto& entry : song.GetSelectList()) {
        auto object = std::dynamic_pointer_cast<IMusicObjectView>(entry);
        if (!object || object->GetObjectType() != ObjectType::Note) continue;
        // The tick is compared before the pointer is moved, and object is not used again in this
        // pass.
        if (!earliest || object->GetTick() < earliest->GetTick()) earliest = std::move(object);
    }
    return earliest;
}

KeySigType KeyAt(const ISong& song, Tick tick, const Stave& stave)
{
    return KeyInForce(song.GetKeySigList(), tick, stave).type;
}

} // namespace

// Walks the enum by number, up from C major and then down from F major. This relies on the sharp
// keys being numbered consecutively upwards and the flat keys consecutively downwards; renumbering
// KeySigType would change the list.
std::vector<KeySigType> TransposeKeyOrder()
{
    std::vector<KeySigType> keys;
    for (int type = static_cast<int>(KeySigType::CMajor); type <= static_cast<int>(KeySigType::CSharpMajor); ++type)
        keys.push_back(static_cast<KeySigType>(type));
    for (int type = static_cast<int>(KeySigType::FMajor); type >= static_cast<int>(KeySigType::CFlatMajor); --type)
        keys.push_back(static_cast<KeySigType>(type));
    return keys;
}

// The answer serves twice in RunTransposeCommand: it silences the warning and presets the dialog's
// choice to transpose key signatures.
bool SelectionHasKeySig(const ISong& song)
{
    for (const auto& entry : song.GetSelectList()) {
        const auto object = std::dynamic_pointer_cast<const IMusicObjectView>(entry);
        if (object && object->GetObjectType() == ObjectType::KeySig) return true;
    }
    return false;
}

std::optional<KeySigType> FindCurrentKey(const ISong& song, const IQSContext& context)
{
    if (const auto note = EarliestSelectedNote(song)) {
        const auto stave = note->GetStave();
        // A selected note without a stave ends the search; the current stave is not tried in its
        // place.
        if (!stave) return std::nullopt;
        return KeyAt(song, note->GetTick(), *stave);
    }
    const auto* state = ViewStateOf(&context);
    // The view state holds the stave weakly. Locking it keeps the stave alive for the lookup, and
    // gives null when it is gone.
    const auto stave = state != nullptr ? state->current.stave.lock() : nullptr;
    if (!stave) return std::nullopt;
    // The key in force at the song's end: after every tick it may hold.
    return KeyAt(song, std::numeric_limits<Tick>::max(), *stave);
}

TransposeArgs MakeTransposeArgs(KeySigType currentKey, bool keySigsSelected)
{
    TransposeArgs args;
    args.currentKey = currentKey;
    args.transposeKeySignatures = keySigsSelected;
    // The names follow TransposeKeyOrder, so a list index is also the position of its key there,
    // and the index just past the last key is the unknown entry.
    for (const KeySigType key : TransposeKeyOrder()) args.keySignature.AddString(KeySigNameFromType(key));
    args.keySignature.AddString(kUnknownKey);
    return args;
}

int SemitonesToKey(KeySigType currentKey, KeySigType chosenKey)
{
    // With pitch classes from 0 to 11 the difference lies between -11 and 11, so one correction by
    // an octave is enough. C to B gives 11, which becomes -1; B to C gives -11, which becomes 1. A
    // tritone stays as it is, +6 or -6.
    int difference = TonicPitchClass(chosenKey) - TonicPitchClass(currentKey);
    if (difference > kHalfOctave) difference -= kSemitonesPerOctave;
    if (difference < -kHalfOctave) difference += kSemitonesPerOctave;
    return difference;
}

std::optional<KeySigType> KeyAfterSemitones(KeySigType currentKey, int semitones, bool sharps)
{
    // Counting from C major means only the current key's tonic matters, not its spelling. D major
    // (pitch class 2) and 2 semitones ask for pitch class 4, E major.
    const KeySigType key = TransposeKeySigType(KeySigType::CMajor, semitones + TonicPitchClass(currentKey), sharps);
    // The lookup falls back on the other spelling, which the dialog must not offer as the chosen one.
    const int count = SharpsFromKeySigType(key);
    // Sharps count as positive and flats as negative. A count of 0, C major, fits both spellings
    // and is accepted either way.
    if (sharps ? count < 0 : count > 0) return std::nullopt;
    return key;
}

// Reads the typed octaves and semitones but not the key list, so a chosen key counts only through
// the semitones field. Octaves are checked first, and with two bad fields theirs is the message
// returned.
std::expected<TransposeEdit, std::string> ConvertTransposeArgs(const TransposeArgs& args)
{
    const auto octaves = NumberFieldWithin(args.octaves, kMaxOctaves, "m_octave must be between -10 and 10.");
    if (!octaves) return std::unexpected(octaves.error());
    const auto semitones = NumberFieldWithin(args.semitones, kMaxSemitones, "Semitones must be between -100 and 100.");
    if (!semitones) return std::unexpected(semitones.error());
    TransposeEdit edit;
    // Each field keeps its own sign: -1 octave and 2 semitones give -10.
    edit.delta.semitones = *octaves * kSemitonesPerOctave + *semitones;
    // The whole amount travels in semitones, for a diatonic transposition too.
    edit.delta.steps = 0;
    edit.delta.preferSharps = args.accidentals == 0;
    edit.transposeKeySignatures = args.transposeKeySignatures;
    edit.type = args.scaleType != 0 ? TransposeType::Diatonic : TransposeType::Chromatic;
    return edit;
}

bool RunTransposeCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    const bool keySigsSelected = SelectionHasKeySig(*song);
    // Without a stave there is no key to move from: the command ends before it asks anything.
    const auto currentKey = FindCurrentKey(*song, context);
    if (!currentKey) return false;
    // Asked for on demand, so it reads the flags as they are at that moment. Without any flags the
    // warning counts as switched on.
    const auto isEnabled = [&context, keySigsSelected] {
        if (keySigsSelected) return false;
        const auto flags = context.Services().GetControlFlags();
        return flags == nullptr || flags->showTransposeWarning;
    };
    const auto setEnabled = [&context](bool enabled) {
        const auto flags = context.Services().GetControlFlags();
        // Changes a copy and then replaces the stored flags, so holders of the old object see no
        // change under them.
        auto changed = std::make_shared<ControlFlags>(flags ? *flags : ControlFlags{});
        changed->showTransposeWarning = enabled;
        context.Services().SetControlFlags(std::move(changed));
    };
    if (!ShowWarning(ui, kTransposeWarningCaption, kTransposeWarningText, isEnabled, setEnabled)) return false;

    TransposeArgs args = MakeTransposeArgs(*currentKey, keySigsSelected);
    const auto edit = RunEditorDialog(ui, kTransposeDialogId, args,
                                      [](const TransposeArgs& confirmed) { return ConvertTransposeArgs(confirmed); });
    if (!edit) return false;
    // Must stay a named local: it has to live until Transpose has returned, and an unnamed
    // temporary would end before that call.
    const SelectedEdit bulk(context);
    song->Transpose(edit->delta, edit->transposeKeySignatures, edit->type);
    return true;
}

} // namespace qs::dlg
