/*
 * Keeps a stave's key and answers edits, transposition and undo for it. Code that sets the key
 * goes through Keep, which also renews the accidental count, so m_key should not be assigned
 * directly. Shifts from the selection dialog are turned into a new key and passed to SetKeySig,
 * which saves an undo copy before the change. KeySigBefore and ClefForDrawing look up the
 * neighbouring signs in the song's list.
 */
#include "qscore/markings/keysig.h"

#include <algorithm>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "common/parsehelpers.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigglyphs.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/keytransposition.h"
#include "qscore/markings/transposetype.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kKeySigClassNumber = 286;
constexpr int kKeySigGroup = 3;
constexpr int kKeySigRuleMark = 12;

// Only the type is brought into range; the mode is kept as given.
KeySigDetails Normalised(const KeySigDetails& key) { return {NormaliseKeySigType(key.type), key.mode}; }

// A leading sign marks a shift: "+2" and "-1" are relative, "2" and an empty text are not.
bool IsRelative(const std::string& text) { return !text.empty() && (text.front() == '+' || text.front() == '-'); }

} // namespace

KeySig::KeySig(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, const KeySigDetails& key,
               int playTickOffset)
    : MusicObjectImpl(services, {}, stave, tick, -1, ObjectType::KeySig, SharpOrFlat::None, MusicObjectFlags{}, 0, 0,
                      playTickOffset, 0, 0, MusicObjectLinks{}, false)
{
    Keep(Normalised(key));
}

KeySig::KeySig(const ScoreServices& services, const std::weak_ptr<Track>&, const std::weak_ptr<Stave>& stave, Tick tick,
               KeySigType keySigType, int keySigMode)
    : KeySig(services, stave, tick, KeySigDetails{keySigType, keySigMode}, 0)
{}

int KeySig::GetListType() const { return kKeySigList; }

int KeySig::GetClassNumber() const { return kKeySigClassNumber; }

std::string KeySig::GetTypeName() const { return "KeySig"; }

PitchType KeySig::GetGroup() const { return static_cast<PitchType>(kKeySigGroup); }

DisplayObjectType KeySig::GetDisplayObjectType() const { return DisplayObjectType::KeySig; }

bool KeySig::IsStaveAttribute() const { return true; }

RuleMarkType KeySig::GetRuleMarkType() const { return static_cast<RuleMarkType>(kKeySigRuleMark); }

std::shared_ptr<Track> KeySig::GetTrack() const { return {}; }

void KeySig::SetTrack(const std::shared_ptr<Track>&) {}

void KeySig::SetPitch(NotePitch) {}

// Expects a type already in range. Type 10, for example, is two sharps, so the count kept beside
// it is 2.
void KeySig::Keep(const KeySigDetails& key)
{
    m_key = key;
    m_accidentals = KeySigGlyphs::AccidentalCount(key.type);
}

std::shared_ptr<IUndoable> KeySig::CloneForUndo() const { return std::make_shared<KeySig>(*this); }

void KeySig::BuildUndoObject() { SaveUndoCopy(); }

void KeySig::CopyFrom(const IPersistable& other)
{
    // The reference cast throws std::bad_cast for an object of another class. It runs first, so
    // nothing has changed by then.
    Keep(Normalised(dynamic_cast<const KeySig&>(other).m_key));
    MusicObjectImpl::CopyFrom(other);
}

bool KeySig::HoldsSameValues(const MusicObjectImpl& other) const
{
    const auto* twin = dynamic_cast<const KeySig*>(&other);
    // The accidental count is not compared, because it follows from the type.
    return twin != nullptr && twin->m_key.type == m_key.type && twin->m_key.mode == m_key.mode &&
           HoldsSameCommonValues(other);
}

// The whole saved state comes back, not only place and key: Hide Selected and
// the selection dialogs change the base fields too.
void KeySig::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const KeySig*>(saved.get()) != nullptr);
}

void KeySig::SetKeySig(const KeySigDetails& key)
{
    const auto value = Normalised(key);
    // The comparison uses the normalised value, so type 20 given to a C major signature of the
    // same mode is no change and leaves no undo copy.
    if (IsTrackLocked() || (value.type == m_key.type && value.mode == m_key.mode)) return;
    BuildUndoObject();
    Keep(value);
    NotifyRefresh();
}

void KeySig::TransposeKeySig(const DeltaKeySig* delta, bool transposeKeySigs, TransposeType)
{
    if (delta == nullptr || !transposeKeySigs || IsTrackLocked()) return;
    // No undo copy is saved here, unlike in SetKeySig, so a caller that needs one has to take it
    // first. The transposed type is already within range.
    Keep(TransposeKeySigType(m_key, *delta));
    NotifyRefresh();
}

void KeySig::EditSelectedKeySig(const data::EditSelectedArgs& args)
{
    if (args.octave == kMultipleEntry || args.pitch == kMultipleEntry) return;
    BuildUndoObject();
    if (!IsRelative(args.octave) && !IsRelative(args.pitch)) return;
    // The shift comes from the pitch field alone. The octave field only helps to decide whether
    // the entry is relative, since whole octaves leave a key as it is.
    const auto semitones = ReadIntPrefix(args.pitch);
    if (!semitones) {
        QS_LOG(warning) << "key signature not transposed: \"" << args.pitch << "\" is no number of semitones";
        return;
    }
    if (semitones->value == 0) return;
    // The new key keeps the present kind of sign where it can. Two semitones up from C major give
    // D major, type 10; two down find no sharp key on that tonic and fall back to B flat major,
    // type 6.
    const bool preferSharps = !KeySigGlyphs::HasFlats(m_key.type);
    SetKeySig({TransposeKeySigType(m_key.type, semitones->value, preferSharps), m_key.mode});
}

std::shared_ptr<const IKeySigView> KeySig::KeySigBefore(const ISong& song) const
{
    const auto stave = GetStave();
    if (!stave) return {};
    // One tick earlier, so that this signature does not find itself.
    return bl::KeySigUtils::KeySigForTick(song.GetKeySigList(), m_tick - 1, stave.get());
}

ClefType KeySig::ClefForDrawing(const ISong& song, Tick drawingTick) const
{
    const auto stave = GetStave();
    if (!stave) return ClefType::Treble;
    // A drawing tick of -1 stands for the signature's own tick.
    const Tick tick = drawingTick == -1 ? m_tick : drawingTick;
    auto clef = bl::KeySigUtils::ClefForTick(song.GetKeySigList(), tick, stave.get());
    // If the lookup fails at the tick, the clef at the start of the stave is tried, and treble is
    // the last resort.
    if (!clef) clef = bl::KeySigUtils::ClefForTick(song.GetKeySigList(), 0, stave.get());
    return clef ? (*clef)->GetClefType() : ClefType::Treble;
}

} // namespace qs
