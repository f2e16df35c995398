/*
 * Keeps a beam's note list, its side and its two end pitches in step as notes come, go or move.
 * The editing methods call BuildUndoObject before they write these fields, so that the copy holds
 * the old state. Added or re-filed notes pass through SortNotes, because AutoEnds reads the front
 * entry as the first note. AutoBeam takes both ends from AutoEnds and stores them through
 * SetLeftPitch and SetRightPitch, which clamp them and announce a change.
 */
#include "qscore/markings/beam.h"

#include <algorithm>
#include <cstdlib>

#include "common/logger.h"
#include "qscore/base/iscoresettings.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kBeamClassNumber = 262;
using NoteList = std::vector<std::shared_ptr<ITieable>>;

// A vanished note sorts before every note that exists.
bool Earlier(const std::weak_ptr<ITieable>& a, const std::weak_ptr<ITieable>& b)
{
    const auto left = a.lock();
    const auto right = b.lock();
    // Two vanished notes compare as equal, which keeps this the strict weak ordering that the sort
    // requires.
    if (!left || !right) return !left && right;
    if (left->GetTick() != right->GetTick()) return left->GetTick() < right->GetTick();
    return left->GetPitch() < right->GetPitch();
}

} // namespace

// The beam starts without notes, and the end pitches are stored as given; the clamp to 0 to 127
// applies only once an end is set.
Beam::Beam(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           int leftPitch, int rightPitch, int orientation)
    : MusicObjectImpl(services, track, stave, -1, -1, ObjectType::Beam, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      m_orientation(orientation),
      m_leftPitch(leftPitch),
      m_rightPitch(rightPitch)
{}

int Beam::GetClassNumber() const { return kBeamClassNumber; }

std::string Beam::GetTypeName() const { return "Beam"; }

DisplayObjectType Beam::GetDisplayObjectType() const { return static_cast<DisplayObjectType>(30); }

// The copy refers to the same notes, and weakly, so an undo copy neither duplicates a note nor
// keeps one alive.
std::shared_ptr<IUndoable> Beam::CloneForUndo() const { return std::make_shared<Beam>(*this); }

void Beam::BuildUndoObject() { SaveUndoCopy(); }

void Beam::CopyFrom(const IPersistable& other)
{
    // From a source of another type only the base part is taken, and the beam's own fields stay as
    // they are.
    if (const auto* source = dynamic_cast<const Beam*>(&other)) {
        m_notes = source->m_notes;
        m_orientation = source->m_orientation;
        m_leftPitch = source->m_leftPitch;
        m_rightPitch = source->m_rightPitch;
    }
    MusicObjectImpl::CopyFrom(other);
}

void Beam::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Beam*>(saved.get()) != nullptr);
}

std::vector<std::shared_ptr<ITieable>> Beam::GetNotes() const
{
    NoteList notes;
    for (const auto& entry : m_notes) {
        if (auto note = entry.lock()) notes.push_back(std::move(note));
    }
    return notes;
}

void Beam::SortNotes() { std::stable_sort(m_notes.begin(), m_notes.end(), Earlier); }

void Beam::RemoveEntriesOf(const std::shared_ptr<ITieable>& note)
{
    // Duplicate entries of the note go together. Vanished entries lock to null, so they stay
    // unless the note passed in is itself null.
    std::erase_if(m_notes, [&note](const std::weak_ptr<ITieable>& entry) { return entry.lock() == note; });
}

void Beam::AddNote(const std::shared_ptr<ITieable>& note) { AddNotes({note}); }

// The sort is stable, so notes that sort alike keep the order they came in,
// after those already there: as when each is added and sorted in turn.
void Beam::AddNotes(const std::vector<std::shared_ptr<ITieable>>& notes)
{
    // The ends are not fitted here, so they keep their old heights until AutoBeam runs.
    BuildUndoObject();
    m_notes.insert(m_notes.end(), notes.begin(), notes.end());
    SortNotes();
}

void Beam::RemoveNote(const std::shared_ptr<ITieable>& note)
{
    BuildUndoObject();
    RemoveEntriesOf(note);
    // A bulk edit of a wholly selected beam repairs it once at its end.
    const IScoreSettings* settings = Services().settings;
    const bool bulkEdit = settings != nullptr && settings->IsBulkEdit();
    // The selection check sees the notes left after the removal. An emptied beam must not take
    // this exit, since the check is true for an empty list and the refresh below would be skipped.
    if (bulkEdit && !m_notes.empty() && CheckIfAllNotesSelected(false)) return;
    if (!m_notes.empty()) AutoBeam();
    NotifyRefresh();
}

void Beam::MoveNotesTo(const std::shared_ptr<Beam>& target)
{
    if (IsTrackLocked() || !target) return;
    // GetNotes returns a separate list of strong references, so the loop does not depend on
    // m_notes staying the same while notes are attached elsewhere.
    for (const auto& note : GetNotes()) note->AttachToBeam(target);
    BuildUndoObject();
    m_notes.clear();
    target->AutoBeam();
}

void Beam::ResortNote(const std::shared_ptr<ITieable>& note)
{
    if (IsTrackLocked()) return;
    BuildUndoObject();
    // Removing before appending leaves exactly one entry for the note, even if it had several or
    // none. Among notes of equal tick and pitch it ends up last.
    RemoveEntriesOf(note);
    m_notes.push_back(note);
    SortNotes();
    AutoBeam();
    NotifyRefresh();
}

void Beam::SetOrientation(int orientation)
{
    if (IsTrackLocked() || orientation == m_orientation) return;
    BuildUndoObject();
    m_orientation = orientation;
    // The new side must be stored first, because AutoBeam fits the ends for m_orientation.
    AutoBeam();
    for (const auto& entry : GetNotes()) {
        if (auto* note = dynamic_cast<Note*>(entry.get())) {
            note->SetOrientation(orientation);
            note->NotifyRefresh();
        }
    }
    NotifyRefresh();
    UpdateBeam(this);
}

// Here end must be m_leftPitch or m_rightPitch, as the undo copy taken before the write covers the
// beam's own fields. The comparison uses the clamped value: with an end at 127, asking for 130
// returns false and records nothing. PushClearOf relies on that false to stop.
bool Beam::SetEndPitch(int pitch, int& end)
{
    if (IsTrackLocked()) return false;
    const int clamped = std::clamp(pitch, 0, 127);
    if (clamped == end) return false;
    BuildUndoObject();
    end = clamped;
    NotifyRefresh();
    return true;
}

bool Beam::SetLeftPitch(int pitch) { return SetEndPitch(pitch, m_leftPitch); }

bool Beam::SetRightPitch(int pitch) { return SetEndPitch(pitch, m_rightPitch); }

int Beam::Extension(const ITieable& first) const
{
    const IScoreSettings* settings = Services().settings;
    const int extension =
        settings != nullptr ? settings->DefaultBeamExtension() : IScoreSettings::kDefaultBeamExtension;
    // Integer division rounds the half down, so an extension of 9 becomes 4 for a grace note.
    return first.GetGraceType() == 1 ? extension / 2 : extension;
}

std::optional<std::pair<int, int>> Beam::SingleChordEnds(const ITieable& first, int left, bool top) const
{
    const auto song = LockSong();
    if (!song) return std::nullopt;
    // Short notes push the beam two steps further out, and a beam above then comes back by one.
    // With a crotchet of 480 ticks the limit is 60: at 60 ticks a left of 80 above gives 81, and a
    // left of 50 below gives 48.
    if (first.GetDuration() <= song->GetCrotchetDuration() / 8) left += top ? 2 : -2;
    const int end = top ? left - 1 : left;
    return std::pair{end, end};
}

void Beam::AutoBeam()
{
    BuildUndoObject();
    const auto [left, right] = AutoEnds(m_orientation);
    SetLeftPitch(left);
    SetRightPitch(right);
}

// Works out the ends without touching the beam, so that both sides can be
// weighed before one is chosen. Where AutoBeam could change nothing the
// present ends come back.
std::pair<int, int> Beam::AutoEnds(int orientation) const
{
    const std::pair unchanged{m_leftPitch, m_rightPitch};
    if (m_notes.empty() || IsTrackLocked()) return unchanged;
    const auto first = m_notes.front().lock();
    // The front entry supplies the grace size and the single chord's duration, so nothing is
    // fitted once that note is gone.
    if (!first) return unchanged;
    const int extension = Extension(*first);
    const bool top = orientation == 1;
    const auto from = top ? BeamGeometry::FirstChordHighest(m_notes) : BeamGeometry::FirstChordLowest(m_notes);
    const auto to = top ? BeamGeometry::LastChordHighest(m_notes) : BeamGeometry::LastChordLowest(m_notes);
    const auto beyond = top ? BeamGeometry::FurthestAboveLine(m_notes) : BeamGeometry::FurthestBelowLine(m_notes);
    if (!from || !to || !beyond) return unchanged;
    // At this point left is the height wanted at the tick of beyond, not yet at the first chord.
    int left = beyond->GetPitch() + (top ? extension : -extension);
    const Tick t0 = from->GetTick();
    const Tick t1 = to->GetTick();
    // Equal ticks are handled apart because the slope below divides by t1 - t0.
    if (t1 == t0) {
        const auto ends = SingleChordEnds(*first, left, top);
        return ends ? std::pair{std::clamp(ends->first, 0, 127), std::clamp(ends->second, 0, 127)} : unchanged;
    }
    const int rise = to->GetPitch() - from->GetPitch();
    // Slides the height back along the slope to t0. With ticks 0 to 100, a rise of 2, and beyond
    // at tick 50 with pitch 65 and extension 10, 75 becomes a left of 74 and a right of 76, so the
    // line still passes 75 at tick 50.
    left -= static_cast<int>(static_cast<double>(beyond->GetTick() - t0) * rise / (t1 - t0));
    int right = left + rise;
    // A steep beam keeps its end furthest from the notes and slopes by two steps.
    if (std::abs(rise) > 2) {
        // Above, the higher end stays: 70 and 76 become 74 and 76. Below, the lower end stays: 50
        // and 56 become 50 and 52.
        if (top) {
            if (left > right)
                right = left - 2;
            else
                left = right - 2;
        } else {
            if (left > right)
                left = right + 2;
            else
                right = left + 2;
        }
    }
    // Each end is clamped by itself, so the slope can flatten at the edge of the range: 126 and
    // 128 become 126 and 127.
    return {std::clamp(left, 0, 127), std::clamp(right, 0, 127)};
}

void Beam::ReapplyOrientation()
{
    if (IsTrackLocked()) return;
    const auto [left, right] = AutoEnds(m_orientation);
    bool changed = SetLeftPitch(left);
    // The setter stands before the || so that it runs even when the left end has already changed.
    changed = SetRightPitch(right) || changed;
    for (const auto& entry : GetNotes()) {
        auto* note = dynamic_cast<Note*>(entry.get());
        if (!note || note->GetOrientation() == m_orientation) continue;
        note->SetOrientation(m_orientation);
        changed = true;
    }
    if (changed) UpdateBeam(this);
}

std::shared_ptr<ITieable> Beam::GetFirstTiedNote() const
{
    for (const auto& note : GetNotes()) {
        if (note->GetTieLeft() || note->GetTieRight()) return note;
    }
    return {};
}

void Beam::Disconnect()
{
    for (const auto& note : GetNotes()) note->ClearBeam();
}

template <class Pred>
int Beam::ReleaseNotes(Pred shouldRelease, int fewCode)
{
    BuildUndoObject();
    std::vector<std::weak_ptr<ITieable>> kept;
    for (const auto& entry : m_notes) {
        const auto note = entry.lock();
        // The null test comes first, so the predicate never meets a vanished note; such entries
        // are kept and count towards the size tested below.
        if (note && shouldRelease(*note)) {
            note->SetBeam({});
            note->NotifyRefresh();
        } else {
            kept.push_back(entry);
        }
    }
    m_notes = std::move(kept);
    return m_notes.size() < 2 ? fewCode : kConnectorKept;
}

// Keeps the notes of one track; `keep` names it through its track.
int Beam::DetachObject(const std::shared_ptr<ITieable>& keep, int)
{
    // A null keep gives an empty track, so each note that has a track is released.
    const auto track = keep ? keep->GetTrack() : std::shared_ptr<Track>{};
    return ReleaseNotes([&track](const ITieable& note) { return note.GetTrack() != track; }, kConnectorDetached);
}

int Beam::SplitAtObject(const std::shared_ptr<Stave>& keep, int)
{
    // Notes that cannot be beamed stay under the beam whatever their stave.
    return ReleaseNotes([&keep](const ITieable& note) { return note.CanBeam() && note.GetStave() != keep; },
                        kConnectorSplit);
}

void Beam::SetTrack(const std::shared_ptr<Track>& track)
{
    // The lock is tested before the base class takes the new track, so it is the present track
    // that can refuse the move.
    if (IsTrackLocked()) return;
    MusicObjectImpl::SetTrack(track);
    for (const auto& note : GetNotes()) note->SetTrack(track);
}

void Beam::SetStave(const std::shared_ptr<Stave>& stave)
{
    if (IsTrackLocked()) return;
    MusicObjectImpl::SetStave(stave);
    for (const auto& note : GetNotes()) note->SetStave(stave);
}

void Beam::UpdateBeam(ITieable*)
{
    for (const auto& entry : GetNotes()) {
        // The notes are handed this beam, not the object that changed, which is why the parameter
        // goes unused.
        if (auto* note = dynamic_cast<MusicObjectImpl*>(entry.get())) note->UpdateBeam(this);
    }
}

// Reads the front entry itself, so the result is null when that note has vanished, even if later
// ones exist.
std::shared_ptr<ITieable> Beam::GetFirstAttached() const { return m_notes.empty() ? nullptr : m_notes.front().lock(); }

// A beam without a first note has nothing to be invalid against.
bool Beam::IsLeftEndValid() const
{
    const auto first = GetFirstAttached();
    if (!first) return true;
    const auto notes = GetNotes();
    // The left end stands for the stave: one note on another stave than the first makes it
    // invalid.
    return std::ranges::all_of(notes, [&first](const auto& note) { return note->GetStave() == first->GetStave(); });
}

// The right end stands for the track in the same way, and is likewise valid when there is no first
// note.
bool Beam::IsRightEndValid() const
{
    const auto first = GetFirstAttached();
    if (!first) return true;
    const auto notes = GetNotes();
    return std::ranges::all_of(notes, [&first](const auto& note) { return note->GetTrack() == first->GetTrack(); });
}

} // namespace qs
