/*
 * Holds the behaviour common to the objects of a score: their place (tick, pitch, stave and
 * track), their links to ties, slurs, tuplets and beams, and their part in selection, undo and
 * change notices. The shared edit helpers follow one path: refuse a locked track or an unchanged
 * value, ask BuildUndoObject for a copy of the old state, write, then call NotifyRefresh. Tick and
 * pitch also form the key an object is filed by, so changing them refiles the object in the song.
 * m_lastOpCount ties the undo steps together: SaveUndoCopy uses it to store one copy per
 * operation, and RestoreFromCopy sets it back so that a later change is copied again. Many queries
 * give a neutral answer here, such as false, zero or an empty pointer, for objects to which they
 * do not apply.
 */
#include "qscore/objects/musicobjectimpl.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/logger.h"
#include "common/objecttypeutils.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/bulkclearinprogress.h"
#include "qscore/base/listkey.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/playtick.h"
#include "qscore/objects/readdtosongguard.h"
#include "qscore/objects/refreshesheld.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// An object could neither report nor undo a change without these.
const ScoreServices& WithNotifierAndUndo(const ScoreServices& services)
{
    // Runs inside the constructor's initialiser list, so the check comes before any member is set
    // up. Later code calls the notifier and the undo manager without testing them again.
    Expects(services.notifier != nullptr && services.undoManager != nullptr);
    return services;
}

// Counts stave changes across all objects that have an id, whichever song they belong to. Two
// equal readings of StaveChanges mean that neither SetStave nor PutOnStave moved such an object in
// between. The constructors set m_stave directly and are not counted.
std::atomic<std::uint64_t> g_staveChanges{0};

} // namespace

// Stores the values as given: no undo copy, no notice and no filing happen here. The rarely used
// links and numbers go together into m_rare, and the object type is narrowed to eight bits, so its
// values must stay within 0 to 255.
MusicObjectImpl::MusicObjectImpl(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                 const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, ObjectType objectType,
                                 SharpOrFlat accidental, MusicObjectFlags flags, int tripletFlag, int graceType,
                                 int playTickOffset, int playDurationTickOffset, int xAdjust,
                                 const MusicObjectLinks& links, bool isTailHidden)
    : m_services(WithNotifierAndUndo(services)),
      m_track(track),
      m_stave(stave),
      m_rare(MusicObjectRareFields{links, MusicObjectNumbers{playTickOffset, playDurationTickOffset, graceType, xAdjust,
                                                             tripletFlag, isTailHidden}}),
      m_tick(tick),
      m_pitch(pitch),
      m_accidental(accidental),
      m_objectType(static_cast<std::uint8_t>(objectType)),
      m_isVisible(flags.isVisible),
      m_isPrintable(flags.isPrintable),
      m_isEditable(flags.isEditable)
{}

// The id and the operation count are copied as well, so the copy passes for the same object in
// IsSameObject. Ownership is not copied: enable_shared_from_this starts empty, and weak_from_this
// on the copy finds nothing until a shared_ptr owns it. The links are shared pointers, so the copy
// refers to the same ties and beams as its source and keeps them alive.
MusicObjectImpl::MusicObjectImpl(const MusicObjectImpl& other)
    : std::enable_shared_from_this<MusicObjectImpl>(),
      IPersistable(other),
      ISelectable(other),
      IUndoable(other),
      ITieable(other),
      m_services(other.m_services),
      m_track(other.m_track),
      m_stave(other.m_stave),
      m_rare(other.m_rare),
      m_id(other.m_id),
      m_lastOpCount(other.m_lastOpCount),
      m_tick(other.m_tick),
      m_pitch(other.m_pitch),
      m_accidental(other.m_accidental),
      m_objectType(other.m_objectType),
      m_isVisible(other.m_isVisible),
      m_isPrintable(other.m_isPrintable),
      m_isEditable(other.m_isEditable),
      m_isObjectChanged(other.m_isObjectChanged)
{}

MusicObjectImpl::~MusicObjectImpl()
{
    // The song may already be gone when an object dies, in which case there is no selection left
    // to clean up.
    const auto song = LockSong(kSongLockFailure, SongLossLog::Debug);
    if (!song) return;
    auto& selection = song->GetSelectList();
    const ISelectable* self = this;
    // The selection is asked by plain address, since weak_from_this can no longer give an owner
    // once destruction has begun. An entry left behind would point at a dead object.
    if (selection.IsSelected(self)) selection.RemoveObject(self);
}

// --- IPersistable ---

int MusicObjectImpl::GetListType() const { return kNoteList; }

ObjectType MusicObjectImpl::GetObjectType() const { return StoredObjectType(); }

// Computed in 64 bits and kept as unsigned 32 bits, so that ticks far out
// cannot overflow; an object at tick -1 with pitch -1 has key 99.
unsigned MusicObjectImpl::GetKey() const
{
    // Sorts by tick first and by pitch within a tick: tick 480 with pitch 60 gives 96000 + 60 +
    // 300 = 96360, while the same pitch one tick later gives 96560. The order holds as long as
    // pitches on neighbouring ticks differ by less than 200.
    const std::int64_t key = static_cast<std::int64_t>(GetTick()) * 200 + GetPitch() + 300;
    return static_cast<std::uint32_t>(key);
}

// Identity rests on the id alone, not on address or content. Two objects that both have id 0
// therefore compare as the same.
bool MusicObjectImpl::IsSameObject(const IPersistable& other) const { return other.GetId() == m_id; }

int MusicObjectImpl::GetId() const { return m_id; }

void MusicObjectImpl::SetId(int id) { m_id = id; }

int MusicObjectImpl::GetLastOpCount() const { return m_lastOpCount; }

void MusicObjectImpl::NotifyRemoved() const
{
    // Sent straight to the notifier: neither SetUnannounced nor RefreshesHeld, which can keep back
    // a refresh, affects a removal.
    GetNotifier()->Notify(ActionType::Deleted, static_cast<const IPersistable*>(this));
}

bool MusicObjectImpl::IsLastOpCount(int opCount) const { return m_lastOpCount == opCount; }

namespace {

// The mark of an object filed new in an operation: never an operation count
// itself, nor the -1 of an object that saved no copy yet. Operation counts
// start at 0 and only grow; one that could not be marked is not.
bool CanMark(int opCount) { return opCount >= 0 && opCount < std::numeric_limits<int>::max(); }

// Operation 0 gives -2 and operation 7 gives -9, so marks start just below the reserved -1. The
// largest int is ruled out by CanMark because -2 minus it would overflow; one less gives exactly
// the smallest int.
int FiledNewMark(int opCount) { return -2 - opCount; }

} // namespace

void MusicObjectImpl::MarkFiledNew(int opCount)
{
    // SaveUndoCopy recognises the mark while the same operation is running and then skips the
    // copy. If the count cannot be marked, m_lastOpCount keeps its value and the object is copied
    // like any other.
    if (CanMark(opCount)) m_lastOpCount = FiledNewMark(opCount);
}

// --- the base's own operations ---

PitchType MusicObjectImpl::GetGroup() const { return static_cast<PitchType>(0); }

bool MusicObjectImpl::IsValid() const { return true; }

bool MusicObjectImpl::IsMovable() const { return true; }

// The setters here call this before they write, so a class whose edits are to be undone has to
// override it; the base version logs a warning and saves nothing. SaveUndoCopy contains the steps
// for saving a copy.
void MusicObjectImpl::BuildUndoObject() { WarnUndefined("BuildUndoObject"); }

void MusicObjectImpl::Disconnect() {}

int MusicObjectImpl::DetachObject(const std::shared_ptr<ITieable>&, int)
{
    // Links are dropped before the removal is announced, so listeners see an object that is
    // already disconnected. SplitAtObject keeps the same order.
    Disconnect();
    NotifyRemoved();
    return kConnectorDetached;
}

int MusicObjectImpl::SplitAtObject(const std::shared_ptr<Stave>&, int)
{
    Disconnect();
    NotifyRemoved();
    return kConnectorSplit;
}

void MusicObjectImpl::ClearObjectChanged() { m_isObjectChanged = false; }

int MusicObjectImpl::GetSubIndex(int) const { return -1; }

DisplayObjectType MusicObjectImpl::GetDisplayObjectType() const { return static_cast<DisplayObjectType>(0); }

Tick MusicObjectImpl::GetEndTick() const { return GetTick(); }

// Has a value even for an object at tick -1; the base does not turn that into an empty optional.
std::optional<Tick> MusicObjectImpl::GetTickIfSet() const { return GetTick(); }

void MusicObjectImpl::QuantiseStart(const QuantiseSettings&, DoubleDotted) {}

int MusicObjectImpl::FilteredPitch(const SelectFilter& filter) const
{
    const auto flags = ControlFlagsOf(Services());
    // Either the filter or the control flag is enough to compare by MIDI pitch. Without control
    // flags the filter decides alone. GetMidiPitch gives 0 when the song is gone, and that 0 is
    // then what the range is tested against.
    return filter.midiPitches || (flags && flags->useMidiForNoteComparison) ? GetMidiPitch() : GetPitch();
}

// Objects without a position of their own (ties, slurs, tuplets) always pass.
// A sign without a pitch (a clef, a signature, an event) passes when no pitch
// range is chosen: asked for the notes from one pitch to another, it would be
// selected with them, and a Delete meant for those notes would take it too.
void MusicObjectImpl::SelectSpecial(const SelectFilter& filter)
{
    const auto song = LockSong();
    if (!song) return;
    const auto tick = GetTick();
    const bool pitchRejected = GetPitch() == -1 ? filter.pitchChosen : [&] {
        const int pitch = FilteredPitch(filter);
        return pitch < filter.lowPitch || pitch > filter.highPitch;
    }();
    // An empty track or stave in the filter means no restriction. The pitch and tick limits are
    // inclusive: with a range of 60 to 72, both 60 and 72 pass and 73 is rejected.
    const bool rejected = (filter.track && filter.track != GetTrack()) ||
                          (filter.stave && filter.stave != GetStave()) || pitchRejected || tick < filter.lowTick ||
                          tick > filter.highTick;
    if (rejected && tick != -1) return;
    // The selection gets a pointer that shares ownership with the object's existing owner. An
    // object not held by a shared_ptr cannot supply one and is passed over without an error.
    const auto owner = weak_from_this().lock();
    if (!owner) return;
    song->GetSelectList().AddObject(std::shared_ptr<ISelectable>(owner, static_cast<ISelectable*>(this)));
}

void MusicObjectImpl::AudioQuantise(const SmartQuantiseProps*, Tick) {}

void MusicObjectImpl::VisualQuantise(const SmartQuantiseProps&, Tick, std::vector<unsigned>&) {}

void MusicObjectImpl::EditNote(const data::EditNoteArgs&, const NoteEditTerms&) {}

void MusicObjectImpl::ApplyEditText(const data::EditSelectedArgs&) {}

void MusicObjectImpl::TransposeKeySig(const DeltaKeySig*, bool, TransposeType) {}

void MusicObjectImpl::EditSelectedKeySig(const data::EditSelectedArgs&) {}

void MusicObjectImpl::SetTick(Tick tick) { EditKeyField(KeyableTick(tick), m_tick, "unable to lock song."); }

void MusicObjectImpl::SetPitchAndAccidental(std::pair<NotePitch, SharpOrFlat> value)
{
    if (IsTrackLocked()) return;
    // Asked for before either value changes, so that the saved state has the old accidental too.
    // SetPitch alone would not ensure this, because it returns before its own undo step when the
    // pitch stays the same.
    BuildUndoObject();
    SetPitch(value.first);
    m_accidental = value.second;
}

void MusicObjectImpl::SetPitch(NotePitch pitch) { EditKeyField(pitch, m_pitch); }

void MusicObjectImpl::SetObjectType(ObjectType type) { EditField(static_cast<std::uint8_t>(type), m_objectType); }

bool MusicObjectImpl::IsStaveAttribute() const { return false; }

RuleMarkType MusicObjectImpl::GetRuleMarkType() const { return static_cast<RuleMarkType>(1); }

bool MusicObjectImpl::IsLeftEndValid() const { return true; }

bool MusicObjectImpl::IsRightEndValid() const { return true; }

std::shared_ptr<ITieable> MusicObjectImpl::GetFirstAttached() const { return {}; }

std::ostream& MusicObjectImpl::ToDebugString(std::ostream& out) const
{
    out << "object type " << static_cast<int>(StoredObjectType()) << " Tick " << GetTick() << "\n";
    return out;
}

void MusicObjectImpl::SelectAttached() {}

// A move follows the tie on the side it goes to (direction 1: the right) and
// redraws the tie on the other side.
void MusicObjectImpl::ShiftTickWithTie(Tick delta, int direction, bool dragOnlySelectedNotes)
{
    // With this flag set nothing moves at all, neither this object nor the ones tied to it.
    if (dragOnlySelectedNotes) return;
    // The sum is made in 64 bits, so a large delta cannot overflow before KeyableTick sees it.
    SetTick(KeyableTick(std::int64_t{GetTick()} + delta));
    FollowTies(direction,
               [delta, direction](MusicObjectImpl& next) { next.ShiftTickWithTie(delta, direction, false); });
}

void MusicObjectImpl::ShiftPitchWithTie(int delta, int direction)
{
    SetPitch(GetPitch() + delta);
    FollowTies(direction, [delta, direction](MusicObjectImpl& next) { next.ShiftPitchWithTie(delta, direction); });
}

void MusicObjectImpl::SetStaveWithTie(const std::shared_ptr<Stave>& stave, int direction)
{
    SetStave(stave);
    FollowTies(direction, [&stave, direction](MusicObjectImpl& next) { next.SetStaveWithTie(stave, direction); });
}

// Any direction other than 1 means left. The move callbacks pass the same direction on, so a chain
// is walked one way and not back again. It ends where the link is empty or leads to something that
// is not a MusicObjectImpl, as the cast gives null for both.
void MusicObjectImpl::FollowTies(int direction, const std::function<void(MusicObjectImpl&)>& move)
{
    const auto ahead = direction == 1 ? &MusicObjectLinks::tieRight : &MusicObjectLinks::tieLeft;
    const auto behind = direction == 1 ? &MusicObjectLinks::tieLeft : &MusicObjectLinks::tieRight;
    if (auto* next = dynamic_cast<MusicObjectImpl*>((GetLinks().*ahead).get())) move(*next);
    // The move may have changed the links: the one behind is read afresh.
    if (const auto& tie = GetLinks().*behind) tie->NotifyRefresh();
}

int MusicObjectImpl::GetOrientation() const { return 0; }

// Meant for an object that is not yet in the song's lists: it writes the fields directly, with no
// undo copy, no refiling and no refresh. On a filed object the key would change while its position
// in the list did not. An empty stave leaves the present one in place, whereas an empty track
// clears the track.
void MusicObjectImpl::SetPlaceBeforeFiling(Tick tick, const std::shared_ptr<Track>& track,
                                           const std::shared_ptr<Stave>& stave)
{
    // Saved before it is overwritten, because MoveBeforeFiling runs when m_tick already has the
    // new value. An override can work out the shift from the two: from 480 to 960 is 480 ticks.
    const Tick from = m_tick;
    m_tick = KeyableTick(tick);
    m_track = track;
    if (stave) PutOnStave(stave);
    MoveBeforeFiling(from);
}

void MusicObjectImpl::MoveBeforeFiling(Tick) {}

bool MusicObjectImpl::IsNoteLike() const { return false; }

bool MusicObjectImpl::IsNote() const { return false; }

void MusicObjectImpl::UpdateBeam(ITieable*) {}

bool MusicObjectImpl::IsPlayable() const { return false; }

// --- ISelectable ---

void MusicObjectImpl::AddToSelectText(SelectionSummary&) const {}

bool MusicObjectImpl::IsTuplet() const { return false; }

// --- IUndoable ---

void MusicObjectImpl::RestoreUndoData(const std::shared_ptr<const IUndoable>&) { WarnUndefined("RestoreUndoData"); }

std::optional<TickRange> MusicObjectImpl::GetTickRange() const
{
    const Tick first = GetTick();
    // The larger value keeps the range from running backwards: a start of 480 with an end of 240
    // gives 480 to 480.
    return TickRange{first, std::max(first, GetEndTick())};
}

int MusicObjectImpl::PlaceInSong() const
{
    const auto song = SongLink().lock();
    return song ? song->PlaceInList(*this) : -1;
}

void MusicObjectImpl::CopyFrom(const IPersistable& other)
{
    // The id has to be taken over before PutOnStave runs, since that method looks at m_id to
    // decide whether the stave change is counted. Id and operation count come from any
    // IPersistable; the remaining fields need a score object behind it.
    m_id = other.GetId();
    m_lastOpCount = other.GetLastOpCount();
    if (const auto* source = ScoreObjectBehind(&other)) {
        m_accidental = source->m_accidental;
        m_isVisible = source->m_isVisible;
        m_isPrintable = source->m_isPrintable;
        m_isEditable = source->m_isEditable;
        m_services = source->m_services;
        m_track = source->m_track;
        PutOnStave(source->m_stave);
        m_tick = source->m_tick;
        m_pitch = source->m_pitch;
        m_objectType = source->m_objectType;
        m_isObjectChanged = source->m_isObjectChanged;
        m_rare = source->m_rare;
    }
    NotifyRefresh();
}

// The base claims no equality, even when HoldsSameCommonValues would find the shared fields equal,
// as it cannot know what a derived class adds.
bool MusicObjectImpl::HoldsSameValues(const MusicObjectImpl&) const { return false; }

bool MusicObjectImpl::HoldsSameCommonValues(const MusicObjectImpl& other) const
{
    // The id, the operation count and the services are left out, so two objects with different ids
    // can match. Track and stave are compared through lock, which makes an expired reference equal
    // to one that was never set.
    return m_tick == other.m_tick && m_pitch == other.m_pitch && m_accidental == other.m_accidental &&
           m_objectType == other.m_objectType && m_isVisible == other.m_isVisible &&
           m_isPrintable == other.m_isPrintable && m_isEditable == other.m_isEditable &&
           m_isObjectChanged == other.m_isObjectChanged && m_track.lock() == other.m_track.lock() &&
           m_stave.lock() == other.m_stave.lock() && m_rare.Get() == other.m_rare.Get();
}

// --- ITieable ---

Tick MusicObjectImpl::GetTick() const { return m_tick; }

NotePitch MusicObjectImpl::GetPitch() const { return m_pitch; }

// Spelled under the key signature in force on the object's stave; an object
// without a stave, like one before any key signature, is read in C major.
MidiPitch MusicObjectImpl::GetMidiPitch() const
{
    const auto song = LockSong(kSongLockFailure, SongLossLog::Debug);
    // Without a song there is no key signature list to read, and the result is 0.
    if (!song) return 0;
    return NotePitchToMidiPitch(KeyInForce(song->GetKeySigList(), *this), {GetPitch(), m_accidental});
}

Tick MusicObjectImpl::GetDuration() const { return 0; }

int MusicObjectImpl::GetXAdjust() const { return m_rare.Get().numbers.xAdjust; }

StemOrientation MusicObjectImpl::GetStemOrientation() const { return StemOrientation::Up; }

int MusicObjectImpl::GetGraceType() const { return m_rare.Get().numbers.graceType; }

bool MusicObjectImpl::IsHeadFlipped() const { return false; }

int MusicObjectImpl::GetTailCount(DoubleDotted) const { return 0; }

bool MusicObjectImpl::IsTailHidden() const { return m_rare.Get().numbers.isTailHidden; }

std::shared_ptr<Stave> MusicObjectImpl::GetStave() const { return m_stave.lock(); }

std::shared_ptr<Track> MusicObjectImpl::GetTrack() const { return m_track.lock(); }

std::shared_ptr<ITieable> MusicObjectImpl::GetTieLeft() const { return m_rare.Get().links.tieLeft; }

std::shared_ptr<ITieable> MusicObjectImpl::GetTieRight() const { return m_rare.Get().links.tieRight; }

std::shared_ptr<ITieable> MusicObjectImpl::GetSlurLeft() const { return m_rare.Get().links.slurLeft; }

std::shared_ptr<ITieable> MusicObjectImpl::GetSlurRight() const { return m_rare.Get().links.slurRight; }

std::shared_ptr<ITieable> MusicObjectImpl::GetTripletLeft() const { return m_rare.Get().links.tripletLeft; }

std::shared_ptr<ITieable> MusicObjectImpl::GetTripletRight() const { return m_rare.Get().links.tripletRight; }

std::shared_ptr<ITieable> MusicObjectImpl::GetBeam() const { return m_rare.Get().links.beam; }

bool MusicObjectImpl::CanTie() const { return false; }

bool MusicObjectImpl::CanBeam() const { return false; }

bool MusicObjectImpl::IsText() const { return false; }

void MusicObjectImpl::SetStave(const std::shared_ptr<Stave>& stave)
{
    const auto before = m_stave.lock();
    EditReference(stave, m_stave);
    // Compared with the stave held before the edit, so an edit that was refused or changed nothing
    // is not counted. Objects with id 0 are not counted either.
    if (m_id != 0 && m_stave.lock() != before) ++g_staveChanges;
}

std::uint64_t MusicObjectImpl::StaveChanges() { return g_staveChanges.load(); }

void MusicObjectImpl::PutOnStave(const std::weak_ptr<Stave>& stave)
{
    // The comparison must come before the assignment, or the old stave would be lost and no change
    // seen. No undo copy or notice is made here; EditPlace and CopyFrom take care of those
    // themselves.
    if (m_id != 0 && stave.lock() != m_stave.lock()) ++g_staveChanges;
    m_stave = stave;
}

void MusicObjectImpl::SetTrack(const std::shared_ptr<Track>& track) { EditReference(track, m_track); }

void MusicObjectImpl::SetTieLeft(const std::shared_ptr<ITieable>& tie) { EditLink(tie, &MusicObjectLinks::tieLeft); }

void MusicObjectImpl::SetTieRight(const std::shared_ptr<ITieable>& tie) { EditLink(tie, &MusicObjectLinks::tieRight); }

void MusicObjectImpl::SetSlurLeft(const std::shared_ptr<ITieable>& slur)
{
    EditLink(slur, &MusicObjectLinks::slurLeft);
}

void MusicObjectImpl::SetSlurRight(const std::shared_ptr<ITieable>& slur)
{
    EditLink(slur, &MusicObjectLinks::slurRight);
}

// An object at either end of a tuplet bracket plays in tuplet time.
void MusicObjectImpl::SetTripletLeft(const std::shared_ptr<ITieable>& triplet)
{
    // The flag follows the link when EditLink reports a real change. On a locked track, or with
    // the same tuplet set again, both stay as they are.
    if (EditLink(triplet, &MusicObjectLinks::tripletLeft)) SetTripletFlag(triplet ? 1 : 0);
}

void MusicObjectImpl::SetTripletRight(const std::shared_ptr<ITieable>& triplet)
{
    if (EditLink(triplet, &MusicObjectLinks::tripletRight)) SetTripletFlag(triplet ? 1 : 0);
}

void MusicObjectImpl::SetBeam(const std::shared_ptr<ITieable>& beam) { EditLink(beam, &MusicObjectLinks::beam); }

// A large Clear rebuilds the whole page once instead.
void MusicObjectImpl::ClearBeam()
{
    SetBeam({});
    if (!BulkClearInProgress) NotifyRefresh();
}

// Returns true when the link was written and false when the track is locked or the same pointer is
// already there. The undo copy is requested before the write, as afterwards the old link would be
// gone.
bool MusicObjectImpl::EditLink(const std::shared_ptr<ITieable>& value,
                               std::shared_ptr<ITieable> MusicObjectLinks::*link)
{
    if (IsTrackLocked() || m_rare.Get().links.*link == value) return false;
    BuildUndoObject();
    m_rare.Edit().links.*link = value;
    NotifyRefresh();
    return true;
}

namespace {

// The copy whose setters run unannounced on this thread, while they run.
thread_local const MusicObjectImpl* t_unannounced = nullptr;

} // namespace

void SetUnannounced(MusicObjectImpl& copy, const std::function<void(MusicObjectImpl&)>& set)
{
    // The outer copy is remembered so that calls can be nested, and it is put back even if the
    // setter throws. During an inner call just the inner copy is silent; a refresh from the outer
    // one would go out. Other threads have their own pointer and are not affected.
    const MusicObjectImpl* outer = std::exchange(t_unannounced, &copy);
    const auto restore = gsl::finally([outer] { t_unannounced = outer; });
    set(copy);
}

void MusicObjectImpl::NotifyRefresh() const
{
    // The silent copy is tested first, so it is not offered to RefreshesHeld either. When Hold
    // answers true, no notice is sent from here.
    if (this == t_unannounced || RefreshesHeld::Hold([this] { return SharedPersistable(); })) return;
    GetNotifier()->Notify(ActionType::Refresh, static_cast<const IPersistable*>(this));
}

// --- IPartOwner ---

std::optional<Colour> MusicObjectImpl::GetTrackColour(OutputDeviceType device) const
{
    const auto track = GetTrack();
    if (!track) return std::nullopt;
    return Colour{static_cast<std::uint32_t>(track->GetColour(device))};
}

bool MusicObjectImpl::IsOnEditableTrack() const
{
    const auto track = GetTrack();
    // An object without a track counts as editable.
    return !track || track->IsEditable();
}

bool MusicObjectImpl::IsSelected() const
{
    const auto song = SongLink().lock();
    return song && song->GetSelectList().IsSelected(this);
}

void MusicObjectImpl::AddToSelection()
{
    // shared_from_this throws if no shared_ptr owns the object, so this is not for objects on the
    // stack or under construction. SelectSpecial checks for an owner and returns quietly instead.
    if (const auto song = SongLink().lock()) song->GetSelectList().AddObject(shared_from_this());
}

// --- plain operations ---

Tick MusicObjectImpl::GetPlayDuration() const
{
    const MusicObjectNumbers& numbers = m_rare.Get().numbers;
    // An explicit offset takes precedence over tuplet time, and the two are not combined: a
    // duration of 480 with an offset of -20 plays 460 ticks, even in a tuplet.
    if (numbers.playDurationTickOffset != 0) return GetDuration() + numbers.playDurationTickOffset;
    // Multiplying before dividing loses less to integer rounding: 480 gives 320, and 80 gives 160
    // / 3 = 53, where dividing first would give 52.
    if (numbers.tripletFlag != 0) return 2 * GetDuration() / 3;
    return GetDuration();
}

void MusicObjectImpl::SetPlayTickOffset(int offset) { EditNumber(offset, &MusicObjectNumbers::playTickOffset); }

void MusicObjectImpl::SetPlayDurationTickOffset(int offset)
{
    EditNumber(offset, &MusicObjectNumbers::playDurationTickOffset);
}

void MusicObjectImpl::SetGraceType(int graceType) { EditNumber(graceType, &MusicObjectNumbers::graceType); }

void MusicObjectImpl::SetTripletFlag(int tripletFlag) { EditNumber(tripletFlag, &MusicObjectNumbers::tripletFlag); }

void MusicObjectImpl::SetTailHidden(bool isTailHidden) { EditNumber(isTailHidden, &MusicObjectNumbers::isTailHidden); }

void MusicObjectImpl::SetXAdjust(double xAdjust)
{
    // The value is compared before rounding. A request for 2.4 over a stored 2 counts as a change
    // and goes through the undo and refresh steps, although 2 is stored again.
    if (IsTrackLocked() || xAdjust == static_cast<double>(m_rare.Get().numbers.xAdjust)) return;
    BuildUndoObject();
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    StoreNumber(static_cast<int>(std::round(xAdjust)), &MusicObjectNumbers::xAdjust);
    NotifyRefresh();
}

void MusicObjectImpl::SetTrackFromName(const std::string& name)
{
    const auto song = LockSong();
    if (!song) return;
    // A name that matches no track leaves the object on its present one. SetStaveFromName treats
    // staves the same way.
    if (auto track = ScoreObjectOwners::FindTrack(*song, name)) SetTrack(track);
}

void MusicObjectImpl::SetStaveFromName(const std::string& name)
{
    const auto song = LockSong();
    if (!song) return;
    if (auto stave = ScoreObjectOwners::FindStave(*song, name)) SetStave(stave);
}

// Brings a connector onto the stave of the first object attached to it and returns a code for what
// was done. An invalid left end leads to a split when something is attached and to no change
// otherwise. With a valid left end, the connector is disconnected if nothing is attached, kept if
// the staves agree, and moved if they differ.
int MusicObjectImpl::MatchStaveToFirstAttached()
{
    const auto first = GetFirstAttached();
    if (!IsLeftEndValid()) {
        if (!first) return kConnectorKept;
        // The split runs while the connector is still on its old stave, and its result is kept to
        // be returned after the move. The local pointer keeps the first attached object alive even
        // if the split drops the links to it.
        const int result = SplitAtObject(first->GetStave(), 0);
        BuildUndoObject();
        SetStave(first->GetStave());
        return result;
    }
    if (!first) {
        Disconnect();
        return kConnectorDisconnected;
    }
    if (first->GetStave() == GetStave()) return kConnectorKept;
    BuildUndoObject();
    SetStave(first->GetStave());
    return kConnectorMoved;
}

// --- protocol helpers ---

std::shared_ptr<ISong> MusicObjectImpl::LockSong(std::string_view failureText, SongLossLog level,
                                                 std::source_location where) const
{
    // The qualified name is needed: a plain LockSong would find this member rather than the free
    // function.
    return qs::LockSong(SongLink(), failureText, level, where);
}

bool MusicObjectImpl::StartOperation(const std::string& caption, std::source_location where)
{
    const auto song = LockSong(kSongLockFailure, SongLossLog::Error, where);
    if (!song) return false;
    // The operation is left open, so the edits that follow belong to it. On false no operation was
    // started, and the caller should not go on as if one had been.
    song->StartNewOperation(caption, ISong::kOpenOperation);
    return true;
}

bool MusicObjectImpl::IsTrackLocked() const { return ScoreObjectOwners::IsLocked(GetTrack()); }

// Field is a reference to m_tick or m_pitch, the two values GetKey is made from. A missing song, a
// locked track or an equal value ends the edit before anything is saved or written.
void MusicObjectImpl::EditKeyField(int value, int& field, std::string_view lockFailureText)
{
    const auto song = LockSong(lockFailureText);
    if (!song) return;
    if (IsTrackLocked() || field == value) return;
    BuildUndoObject();
    // Armed while the field still has its old value, because the object is filed under the old key
    // until then. The guard lives to the end of the method, so it outlasts the write, the refresh
    // and the beam update.
    ReAddToSongGuard refile(song, SharedPersistable(), *GetUndoManager());
    refile.Arm();
    field = value;
    NotifyRefresh();
    UpdateBeam(this);
}

// Changes tick, pitch and stave as one edit, with one undo request, one refiling at most and one
// refresh, where separate setters would repeat those steps. Returns false if the edit was refused
// or nothing would change.
bool MusicObjectImpl::EditPlace(Tick wanted, NotePitch pitch, const std::shared_ptr<Stave>& stave)
{
    const Tick tick = KeyableTick(wanted);
    const auto song = LockSong();
    if (!song || IsTrackLocked()) return false;
    // Worked out before the fields are written. The stave is not part of the key, so a change of
    // stave alone needs no refiling.
    const bool keyChanges = tick != m_tick || pitch != m_pitch;
    const auto current = m_stave.lock();
    // As with the stave alone, an empty stave set on an object without one counts as a change.
    if (!keyChanges && current && current == stave) return false;
    BuildUndoObject();
    m_tick = tick;
    m_pitch = pitch;
    PutOnStave(stave);
    if (keyChanges) (void)song->Refile(SharedPersistable());
    NotifyRefresh();
    UpdateBeam(this);
    return true;
}

// Saves at most one copy per operation, taken before the first change, so that undo goes back to
// the state the operation began with. In operation 7 the first call registers a copy and sets
// m_lastOpCount to 7; a second call finds the 7 and returns.
void MusicObjectImpl::SaveUndoCopy(std::string_view lockFailureText, UndoCheckOrder order)
{
    const auto recording = [this] { return GetUndoManager()->IsEnabled() && m_id != 0; };
    // With RecordingFirst, an object that would not be recorded returns before the song is looked
    // up, so no lock failure is reported for it. An id of 0 counts as not recorded.
    if (order == UndoCheckOrder::RecordingFirst && !recording()) return;
    const auto song = LockSong(lockFailureText);
    if (!song || !recording()) return;
    const int sequence = GetUndoManager()->GetSequence();
    if (IsLastOpCount(sequence)) return;
    // The object counts as copied from here on, as it would after a copy.
    if (CanMark(sequence) && m_lastOpCount == FiledNewMark(sequence)) {
        m_lastOpCount = sequence;
        return;
    }
    const auto owner = weak_from_this().lock();
    if (!owner) return;
    const std::shared_ptr<IUndoable> self(owner, static_cast<IUndoable*>(this));
    // The clone is made before the count is updated, so a clone built by the copy constructor
    // carries the count from before this operation.
    GetUndoManager()->GetUndo().Register(self, CloneForUndo(), "");
    m_lastOpCount = sequence;
}

void MusicObjectImpl::RestoreFromCopy(const std::shared_ptr<const IUndoable>& saved, bool sameClass,
                                      std::string_view lockFailureText)
{
    const auto song = LockSong(lockFailureText);
    if (!song) return;
    const auto* copy = ScoreObjectBehind(saved.get());
    if (sameClass && copy) {
        ReAddToSongGuard guard(song, SharedPersistable(), *GetUndoManager());
        // Has to be decided before CopyFrom, which overwrites the key and the track being
        // compared. The guard's block ends before the operation count is set below.
        if (NeedsRefiling(*copy)) guard.Arm();
        CopyFrom(*copy);
    }
    // Set last because CopyFrom brings in the count of the saved copy. One less than the running
    // sequence makes IsLastOpCount false, so the next change saves a fresh copy: at sequence 7
    // this stores 6. At sequence 0 it gives -1, the value for no copy yet.
    m_lastOpCount = GetUndoManager()->GetSequence() - 1;
}

// A restored tick or pitch moves the object in its list: left where it was,
// the list would be out of order and the object no longer found by its key.
// A restored track files it again as well.
bool MusicObjectImpl::NeedsRefiling(const MusicObjectImpl& saved) const
{
    if (GetKey() != saved.GetKey()) return true;
    const auto track = GetTrack();
    const auto savedTrack = saved.GetTrack();
    // If either object has no track, the track gives no reason to refile.
    return track && savedTrack && track != savedTrack;
}

void MusicObjectImpl::WarnUndefined(std::string_view operation) const
{
    QS_LOG(warning) << "warning: Undefined " << operation << " called for object type m_objectType.";
}

std::shared_ptr<const IPersistable> MusicObjectImpl::SharedPersistable() const
{
    // Gives an empty pointer for an object without an owner, where shared_from_this would throw.
    // The result shares the owner's count but points at the IPersistable base.
    const auto owner = weak_from_this().lock();
    if (!owner) return {};
    return std::shared_ptr<const IPersistable>(owner, static_cast<const IPersistable*>(this));
}

// Every implementer of the view is a score object.
std::int64_t PlayTickOf(const IMusicObjectView& object)
{
    // The cast is not checked at run time, so a new class that implements the view without
    // deriving from MusicObjectImpl would make this undefined behaviour.
    const auto& score = static_cast<const MusicObjectImpl&>(object);
    // Added in 64 bits so that a large tick plus its offset cannot overflow; tick 480 with an
    // offset of -10 gives 470.
    return static_cast<std::int64_t>(score.GetTick()) + score.GetPlayTickOffset();
}

} // namespace qs
