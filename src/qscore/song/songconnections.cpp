// Joining the selected notes with ties, slurs, beams and tuplets, and giving
// the notes of a tuplet their ordinary timing back.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "common/rounding.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/triplet.h"
#include "qscore/markings/tupletcalculator.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"

namespace qs {

namespace {

// The one value of the `inverted` arguments that flips a new connector; any other value leaves it
// as it was made.
constexpr int kInverted = 1;

// Puts a new curve connector on the other side of its notes.
void Flip(const std::shared_ptr<ITieable>& connector)
{
    // A null connector, or one that is not a curve, fails the cast and is left alone. Orientation
    // 0 becomes 1 and anything else becomes 0.
    if (auto* curve = dynamic_cast<TieImpl*>(connector.get()))
        curve->SetOrientation(curve->GetOrientation() == 0 ? 1 : 0);
}

std::vector<std::shared_ptr<MusicObjectImpl>> ScoreObjectsOf(const ISelectList& list)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> objects;
    for (const auto& entry : list) {
        if (auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry)) objects.push_back(std::move(object));
    }
    return objects;
}

// The shortest length among the list's objects; anything that is not a
// score object counts as length 0.
Tick ShortestDuration(const ISelectList& list)
{
    Tick shortest = 0;
    // Tells the first entry from the rest, so that the initial 0 does not win every comparison. An
    // empty list still gives 0.
    bool any = false;
    for (const auto& entry : list) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
        const Tick duration = object ? object->GetDuration() : 0;
        shortest = any ? std::min(shortest, duration) : duration;
        any = true;
    }
    return shortest;
}

// Each object once, in the order first met.
std::vector<std::shared_ptr<MusicObjectImpl>> Unique(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> unique;
    std::unordered_set<const MusicObjectImpl*> seen;
    for (const auto& object : objects) {
        if (seen.insert(object.get()).second) unique.push_back(object);
    }
    return unique;
}

} // namespace

// Only the tick of the right object counts; track and stave are taken from the left one. The
// result is a copy holding its own references, so callers can change ticks, which may file a note
// again, without disturbing their loop.
std::vector<std::shared_ptr<MusicObjectImpl>> Song::NotesBetween(const MusicObjectImpl& left,
                                                                 const MusicObjectImpl& right) const
{
    std::vector<std::shared_ptr<MusicObjectImpl>> notes;
    const auto track = left.GetTrack();
    const auto stave = left.GetStave();
    const Tick from = left.GetTick();
    const Tick to = right.GetTick();
    const auto [first, last] = EntriesForTicks(m_noteList, from, to);
    for (auto it = first; it != last; ++it) {
        auto note = std::dynamic_pointer_cast<MusicObjectImpl>(it->second);
        // The key range is only a first cut, so each note's own tick is tested again along with
        // its type, track and stave.
        if (!note || note->GetObjectType() != ObjectType::Note || note->GetTrack() != track ||
            note->GetStave() != stave || note->GetTick() < from || note->GetTick() > to) {
            continue;
        }
        notes.push_back(std::move(note));
    }
    return notes;
}

void Song::TieSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning)
{
    StartNewOperation("Tie Selected Notes", ISong::kOpenOperation);
    auto notes = ScoreObjectsOf(*m_selectList);
    std::erase_if(notes, [](const auto& object) { return !object->CanTie(); });
    // Ties run in time order whatever the order of selection. Notes at the same tick keep their
    // selection order because the sort is stable.
    std::ranges::stable_sort(notes, {}, [](const auto& object) { return object->GetTick(); });
    // A note that cannot be tied to the one before is passed over: the next
    // is tried against that same one.
    std::shared_ptr<MusicObjectImpl> previous;
    for (const auto& note : notes) {
        if (previous && !previous->AddTie(note, onWarning)) continue;
        // The flip comes before `previous` moves on, while it is still the left note of the tie
        // just made.
        if (previous && inverted == kInverted) Flip(previous->GetTieRight());
        previous = note;
    }
    DeselectAll();
}

void Song::SlurSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning)
{
    // The range comes with the last object before the first, so the order of these two names
    // matters.
    const auto [last, first] = m_selectList->GetObjectRange();
    if (!first || !last) return;
    StartNewOperation("Slur Selected Notes", ISong::kOpenOperation);
    if (first->AddSlur(last, onWarning) && inverted == kInverted) Flip(first->GetSlurRight());
    DeselectAll();
}

void Song::BeamSelectedNotes(int inverted, const std::function<bool(BeamWarning)>& onWarning)
{
    auto notes = ScoreObjectsOf(*m_selectList);
    std::erase_if(notes, [](const auto& object) { return !object->CanBeam(); });
    // Leaves before an operation is opened, so with fewer than two beamable notes the selection
    // stays as it was.
    if (notes.size() < 2) return;
    StartNewOperation("Beam Selected Notes", ISong::kOpenOperation);
    // The first beamable note in selection order, not in time. This is a reference into `notes`,
    // which must not change while it is used.
    const auto& anchor = notes.front();
    // Each joins the anchor's beam or is refused under the beam's own rules.
    for (const auto& note : notes) {
        if (note != anchor) anchor->AddBeam(note, true, onWarning);
    }
    // Done once, after all notes have had their turn, since they share one beam; flipping inside
    // the loop could turn it back and forth. If the anchor has no beam, nothing is flipped.
    if (const auto beam = std::dynamic_pointer_cast<Beam>(anchor->GetBeam()); beam && inverted == kInverted) {
        beam->SetOrientation(beam->GetOrientation() == 1 ? 0 : 1);
    }
    DeselectAll();
}

// The bracket is made first: the notes take tuplet timing only once it is
// there, and each note, the two ends included, is timed once.
bool Song::TupletiseSelected(int, const std::shared_ptr<Triplet>& prototype, ISelectList& list, int inverted,
                             const std::function<bool(TieWarning)>& onWarning)
{
    const auto [last, first] = list.GetObjectRange();
    if (!first || !last || !prototype) return false;
    const int shown = prototype->GetNumberToShow();
    // A refusal returns before any note is retimed. Unlike the tie, slur and beam methods, this
    // one opens no operation and leaves the selection alone.
    if (!first->AddTuplet(last, static_cast<short>(shown), prototype->IsVisible(), onWarning)) return false;
    if (inverted == kInverted) Flip(first->GetTripletRight());

    const Tick unit = ShortestDuration(list);
    auto notes = ScoreObjectsOf(list);
    // Two objects alone stand for the ends of the tuplet, so the notes between them on the first
    // one's track and stave join in. The ends themselves come back a second time here, which is
    // why the loop below goes through Unique.
    if (list.GetCount() == 2) {
        const auto between = NotesBetween(*first, *last);
        notes.insert(notes.end(), between.begin(), between.end());
    }
    // Start and span are fixed before the loop, because the loop moves the last note and changes
    // the durations they depend on.
    const Tick start = first->GetTick();
    const Tick span = last->GetTick() + last->GetDuration() - start;
    // Without a span of its own, the prototype fits the shown number into one fewer: 3 in the time
    // of 2, or 5 in the time of 4.
    const int normal = prototype->GetSpan().value_or(std::max(shown - 1, 0));
    for (const auto& note : Unique(notes)) {
        // A nonzero offset means the note is already retimed, and scaling it again would shorten
        // or move it twice.
        if (note->GetPlayDurationTickOffset() != 0) continue;
        if (note->GetTick() != -1) {
            // For 3 in the time of 2 with crotchets of 480 ticks, the note 480 after the start
            // gets 480 * 2 / 3 - 480 = -160 and lands at 320; the one at 960 gets -320 and lands
            // at 640. The first stays put. Objects with tick -1 are not moved.
            const Tick from = note->GetTick() - start;
            const int offset =
                shown == 0 ? 0 : RoundHalfAwayFromZero(static_cast<double>(from) * normal / shown - from);
            note->SetTick(note->GetTick() + offset);
        }
        note->SetPlayDurationTickOffset(TupletCalculator::ScaleOffset(span, normal * unit, note->GetDuration()));
        note->SetTripletFlag(1);
    }
    return true;
}

bool Song::RemoveTuplet(const std::shared_ptr<MusicObjectImpl>& left, const std::shared_ptr<MusicObjectImpl>& right)
{
    if (!left || !right) return false;
    const auto notes = NotesBetween(*left, *right);
    if (notes.empty()) return false;
    // The adjustment is built from the whole group while all the notes still have their tuplet
    // timing.
    const auto adjust = TupletCalculator::MakeAdjustmentFn({notes.begin(), notes.end()});
    for (const auto& note : notes) {
        if (note->GetTripletFlag() == 0) continue;
        // Asked for before the offset is cleared, so that it is worked out from the note's tuplet
        // timing. Notes without the flag keep their tick and offset.
        const Tick move = adjust(note);
        note->SetPlayDurationTickOffset(0);
        note->SetTick(note->GetTick() + move);
    }
    // The flags come off in a second pass, so the adjustment above meets every note of the group
    // with its flag still as it was.
    for (const auto& note : notes) note->SetTripletFlag(0);
    return true;
}

} // namespace qs
