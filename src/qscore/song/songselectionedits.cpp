// The editing commands that work on every selected object: quantising, the
// Edit Selected Notes dialog, transposing, and patch translation.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/progresstype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/pitchtransposition.h"
#include "qscore/objects/note.h"
#include "qscore/objects/quantisesettings.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/shifttargets.h"
#include "qscore/song/song.h"
#include "qscore/song/songbars.h"
#include "qscore/song/songqueries.h"
#include "qscore/song/track.h"
#include "qscore/song/writtenaccidentals.h"

namespace qs {

namespace {

constexpr const char* kDetachQuestion =
    "Some notes have attachments. Do you wish to remove the notes from the attachments so that they can be "
    "changed to different staves?";
// DescribeEnds outcomes after which a beam has nothing left to lay out.
constexpr int kBeamGoneOrMoved = 0x1c;

bool IsConnector(ObjectType type)
{
    return type == ObjectType::Tie || type == ObjectType::Slur || type == ObjectType::Triplet ||
           type == ObjectType::Beam;
}

// A clef or key signature stands for the whole stave and has no pitch of its
// own: moved like a note, it would take pitch 0 and a sharp and be filed
// under another key. A key signature moves by its own pass below.
bool HoldsNoPitch(const MusicObjectImpl& object)
{
    return object.GetObjectType() == ObjectType::Clef || object.GetObjectType() == ObjectType::KeySig;
}

// Transpose moves what has a pitch, on a track it may edit, on a stave.
bool IsTransposable(const MusicObjectImpl& object)
{
    const auto track = object.GetTrack();
    return (!track || track->IsEditable()) && object.GetStave() && !HoldsNoPitch(object);
}

int DescribeEnds(const std::shared_ptr<ITieable>& connector)
{
    auto* object = dynamic_cast<MusicObjectImpl*>(connector.get());
    return object ? object->MatchStaveToFirstAttached() : 0;
}

} // namespace

std::vector<std::shared_ptr<MusicObjectImpl>> Song::SelectedScoreObjects() const
{
    std::vector<std::shared_ptr<MusicObjectImpl>> objects;
    for (const auto& entry : m_selectList->GetObjects()) {
        if (auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry)) objects.push_back(std::move(object));
    }
    return objects;
}

void Song::Quantise(const QuantiseSettings& settings, DoubleDotted doubleDotted)
{
    const bool rounds = settings.lengthMode == NoteLengthMode::RoundToNearestNote;
    if (!rounds &&
        (settings.resolution <= 0 || (!settings.adjustPosition && settings.lengthMode == NoteLengthMode::LeaveAlone)))
        return;
    StartNewOperation("Quantise", ISong::kOpenOperation);
    for (const auto& object : SelectedScoreObjects()) {
        if (object->IsNote()) object->QuantiseStart(settings, doubleDotted);
    }
}

void Song::AudioQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet)
{
    for (const auto& object : SelectedScoreObjects()) object->AudioQuantise(props, crotchet);
}

void Song::VisualQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet)
{
    if (!props) return;
    std::vector<unsigned> newIds;
    for (const auto& object : SelectedScoreObjects()) {
        m_notifier->Notify(ProgressType::Step);
        object->VisualQuantise(*props, crotchet, newIds);
    }
}

void Song::EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms, const Confirm& confirmDetach)
{
    if (!args) return;
    if (args->staveHasChanged) {
        for (const auto& object : SelectedScoreObjects()) {
            if (!object->IsNote() || object->CheckIfAllNotesSelected(false)) continue;
            if (!confirmDetach || !confirmDetach(kDetachQuestion)) return;
            break;
        }
    }
    const auto position =
        args->beatValue == kMultipleEntry ? std::nullopt : std::optional(ParseBarBeatTick(args->beatValue, 1));
    StartNewOperation("Edit Selected", ISong::kOpenOperation);
    const auto objects = SelectedScoreObjects();
    if (position) MoveToPosition(*position);
    for (const auto& object : objects) {
        if (!IsConnector(object->GetObjectType())) object->EditSelected(args, terms);
    }
    if (args->octave != kMultipleEntry && args->pitch != kMultipleEntry) {
        for (const auto& object : objects) {
            if (object->IsNote()) object->ApplyEditText(*args);
        }
        for (const auto& object : objects) {
            if (object->GetObjectType() == ObjectType::KeySig) object->EditSelectedKeySig(*args);
        }
    }
    CheckConnectors(objects);
}

// Every object is placed in the bars as they stand before any has moved, as
// Shift places them: moved one after the other, a time signature gone ahead
// would have re-barred the objects after it. A relative position moves each
// object by bars, beats and ticks; an absolute one puts them all at one tick.
std::vector<std::shared_ptr<MusicObjectImpl>> Song::SelectionToPosition() const
{
    auto moving = SelectionToMove();
    std::erase_if(moving, [](const auto& object) {
        return IsConnector(object->GetObjectType()) || !object->TakesEditSelected();
    });
    return moving;
}

// A position that would put a time signature inside a bar moves nothing.
void Song::MoveToPosition(const BarBeatTick& position)
{
    const auto moving = SelectionToPosition();
    const SongBars bars(*this, *ControlFlagsOf(m_controlFlags));
    if (WhyShiftRefused(bars, moving, position)) return;
    MoveObjects(moving, position.relative ? ShiftTargets(bars, moving, position)
                                          : std::vector<Tick>(moving.size(), bars.ToTick(position)));
}

void Song::AutoBeamSelected() { CheckConnectors(SelectedScoreObjects()); }

void Song::CheckConnectors(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects)
{
    for (const auto& object : objects) {
        if (!object->IsNote()) continue;
        for (const auto& connector : {object->GetSlurLeft(), object->GetSlurRight(), object->GetTieLeft(),
                                      object->GetTieRight(), object->GetTripletLeft(), object->GetTripletRight()}) {
            if (connector) DescribeEnds(connector);
        }
        const auto beam = object->GetBeam();
        if (!beam) continue;
        const int outcome = DescribeEnds(beam);
        if (auto* shaped = dynamic_cast<Beam*>(beam.get()); shaped && (outcome & kBeamGoneOrMoved) == 0) {
            shaped->AutoBeam();
        }
    }
}

// Spelt by sound, a note takes the accidental it sounds with: a natural that
// cancels an earlier sharp of its bar, or a sharp a natural before it would
// cancel, is written again after the move, and the notes the move leaves
// alone in those bars keep their sound.
void Song::Transpose(const DeltaKeySig& delta, bool transposeKeySignatures, TransposeType type)
{
    if (delta.semitones == 0) return;
    StartNewOperation("Transpose", ISong::kOpenOperation);
    const auto objects = SelectedScoreObjects();
    const auto keyOf = [this](Tick tick, const Stave& stave) {
        const auto keySig = bl::KeySigUtils::KeySigForTick(m_keySigList, tick, &stave);
        return keySig ? KeySigDetails{keySig->GetKeySigType(), keySig->GetKeySigMode()} : KeySigDetails{};
    };
    const SongBars bars(*this, *ControlFlagsOf(m_controlFlags));
    WrittenAccidentals written(m_noteList, bars, [&keyOf](const MusicObjectImpl& note, const Stave* stave) {
        return keyOf(note.GetTick(), *stave);
    });
    const bool bySound = !transposeKeySignatures || type == TransposeType::Chromatic;
    std::unordered_map<const MusicObjectImpl*, bool> hadSign;
    for (const auto& object : objects) {
        if (!IsTransposable(*object) || !object->IsNote()) continue;
        written.AddBarOf(*object);
        hadSign.emplace(object.get(), object->GetAccidental() != SharpOrFlat::None);
    }
    std::unordered_map<const MusicObjectImpl*, WrittenAccidentals::Heard> heard;
    if (bySound) {
        for (const auto& [note, sound] : written.HeldSounds()) heard.emplace(note.get(), sound);
    }
    for (const auto& object : objects) {
        if (!IsTransposable(*object)) continue;
        object->BuildUndoObject();
        const auto stave = object->GetStave();
        const KeyLookup keyAt = [&keyOf, stave](Tick tick) { return keyOf(tick, *stave); };
        object->SetPitchAndAccidental(TransposePitch(delta, transposeKeySignatures, type, object->GetTick(),
                                                     object->GetPitch(), object->GetAccidental(), keyAt));
    }
    if (transposeKeySignatures) {
        for (const auto& object : objects) {
            if (object->GetObjectType() != ObjectType::KeySig) continue;
            object->BuildUndoObject();
            object->TransposeKeySig(&delta, transposeKeySignatures, type);
        }
    }
    if (bySound) {
        written.Respell([&](const MusicObjectImpl& note,
                            const WrittenAccidentals::Heard& now) -> std::optional<WrittenAccidentals::Wanted> {
            const auto before = heard.find(&note);
            if (before == heard.end() || !note.IsOnEditableTrack()) return std::nullopt;
            if (const auto moved = hadSign.find(&note); moved != hadSign.end()) {
                const long long sound = static_cast<long long>(before->second.sound) + delta.semitones;
                return WrittenAccidentals::Wanted{KeptSound(now.key, sound), true, moved->second};
            }
            // A note the move leaves alone keeps its sound, unless its key was moved.
            const bool keyKept = now.key.type == before->second.key.type && now.key.mode == before->second.key.mode;
            if (!keyKept || now.sound == before->second.sound) return std::nullopt;
            return WrittenAccidentals::Wanted{before->second.sound, false, note.GetAccidental() != SharpOrFlat::None};
        });
    }
    CheckConnectors(objects);
}

// A patch with no entry in the table (a track or note without a patch of its
// own) keeps it; a locked track keeps its patch as its notes do.
void Song::TranslatePatches(const RecordPatchMap& table)
{
    StartNewOperation("Translate Patches", ISong::kOpenOperation);
    for (const auto& track : m_tracks) {
        const int patch = track->GetPatch();
        if (patch < 0 || patch >= static_cast<int>(table.size())) continue;
        track->SetPatch(table[static_cast<std::size_t>(patch)]);
    }
    TranslatePatchesOfNotes(table, m_noteList);
}

} // namespace qs
