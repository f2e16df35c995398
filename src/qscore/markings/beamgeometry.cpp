/*
 * Finds the notes a beam is placed by: its ends, its extreme pitches and the note furthest off the
 * line between its outer chords. Scans walk the list in stored order and hold each weak pointer
 * locked while its note is examined. The chord helpers take a starting pitch and a comparison, so
 * the highest and lowest searches share one body. The two line searches fix their end points with
 * those helpers, then measure each living note against the straight line between them.
 */
#include "qscore/markings/beamgeometry.h"

#include <functional>

#include "common/rounding.h"
#include "qscore/objects/itieable.h"

namespace qs {

namespace {

using NotePtr = BeamGeometry::NotePtr;

// Starting values for the searches. Comparisons are strict, so only a pitch above 0 replaces the
// first and only one below 9999 replaces the second.
constexpr int kNoMaximum = 0;
constexpr int kNoMinimum = 9999;

template <class Visit>
void ForEachNote(const BeamGeometry::Notes& notes, Visit visit)
{
    for (const auto& weak : notes) {
        if (auto note = weak.lock()) visit(note);
    }
}

NotePtr FirstExisting(const BeamGeometry::Notes& notes)
{
    for (const auto& weak : notes) {
        if (auto note = weak.lock()) return note;
    }
    return nullptr;
}

// The outer note of the first chord: beats is "higher" or "lower" by pitch.
NotePtr FirstChordOuter(const BeamGeometry::Notes& notes, int start, const std::function<bool(int, int)>& beats)
{
    // The first living note sets the chord's tick and stays the answer when no pitch beats the
    // starting value.
    NotePtr result = FirstExisting(notes);
    if (!result) return nullptr;
    const auto chordTick = result->GetTick();
    int best = start;
    ForEachNote(notes, [&](const NotePtr& note) {
        if (note->GetTick() == chordTick && beats(note->GetPitch(), best)) {
            best = note->GetPitch();
            result = note;
        }
    });
    return result;
}

NotePtr LastChordOuter(const BeamGeometry::Notes& notes, int start, const std::function<bool(int, int)>& beats)
{
    NotePtr result;
    bool opened = false;
    Tick chordTick = 0;
    int best = start;
    ForEachNote(notes, [&](const NotePtr& note) {
        if (!opened) {
            opened = true;
            chordTick = note->GetTick();
            if (beats(note->GetPitch(), best)) {
                best = note->GetPitch();
                result = note;
            }
        } else if (note->GetTick() == chordTick) {
            if (beats(note->GetPitch(), best)) {
                best = note->GetPitch();
                result = note;
            }
        } else {
            // A new tick drops the chord gathered so far, so the last run of equal ticks decides.
            // With ticks 0, 0, 480, 480 and pitches 70, 65, 60, 62 the highest search restarts at
            // 60 and ends on 62, although 70 came earlier.
            chordTick = note->GetTick();
            best = note->GetPitch();
            result = note;
        }
    });
    return result;
}

bool Higher(int pitch, int best) { return pitch > best; }
bool Lower(int pitch, int best) { return pitch < best; }

} // namespace

BeamGeometry::NoteExtremes BeamGeometry::ScanNoteExtremes(const Notes& notes)
{
    NoteExtremes result;
    int maximum = kNoMaximum;
    int minimum = kNoMinimum;
    ForEachNote(notes, [&](const NotePtr& note) {
        if (!result.first) result.first = note;
        result.last = note;
        if (note->GetPitch() > maximum) {
            maximum = note->GetPitch();
            result.highest = note;
        }
        if (note->GetPitch() < minimum) {
            minimum = note->GetPitch();
            result.lowest = note;
        }
    });
    return result;
}

NotePtr BeamGeometry::FirstChordHighest(const Notes& notes) { return FirstChordOuter(notes, kNoMaximum, Higher); }

NotePtr BeamGeometry::FirstChordLowest(const Notes& notes) { return FirstChordOuter(notes, kNoMinimum, Lower); }

NotePtr BeamGeometry::LastChordHighest(const Notes& notes) { return LastChordOuter(notes, kNoMaximum, Higher); }

NotePtr BeamGeometry::LastChordLowest(const Notes& notes) { return LastChordOuter(notes, kNoMinimum, Lower); }

NotePtr BeamGeometry::FurthestAboveLine(const Notes& notes)
{
    NotePtr a = FirstChordHighest(notes);
    NotePtr b = LastChordHighest(notes);
    if (!a || !b) return a;
    const double dt = static_cast<double>(b->GetTick()) - a->GetTick();
    // When the whole beam is one chord both ends share a tick, and the division by dt below would
    // divide by zero.
    if (dt <= 0) return a;
    const double dp = static_cast<double>(b->GetPitch()) - a->GetPitch();
    NotePtr result = a;
    double best = -9999.0;
    ForEachNote(notes, [&](const NotePtr& note) {
        // The line's pitch at the note's tick. From pitch 60 at tick 0 to 64 at tick 480 it is 62
        // at tick 240, so a note of 65 there has distance 3.
        const double expected = a->GetPitch() + dp * ((note->GetTick() - static_cast<double>(a->GetTick())) / dt);
        const double distance = note->GetPitch() - expected;
        if (distance > best) {
            best = distance;
            result = note;
        }
    });
    return result;
}

NotePtr BeamGeometry::FurthestBelowLine(const Notes& notes)
{
    NotePtr a = FirstChordLowest(notes);
    NotePtr b = LastChordLowest(notes);
    if (!a || !b) return a;
    const double dt = static_cast<double>(b->GetTick()) - a->GetTick();
    if (dt <= 0) return a;
    const double dp = static_cast<double>(b->GetPitch()) - a->GetPitch();
    NotePtr result = a;
    double best = 9999.0;
    ForEachNote(notes, [&](const NotePtr& note) {
        // From pitch 60 at tick 0 to 63 at tick 480 the offset at tick 240 is 1.5, rounded to 2,
        // so a note of 58 there lies at -4 rather than -3.5.
        const int offset = RoundHalfAwayFromZero(dp * ((note->GetTick() - static_cast<double>(a->GetTick())) / dt));
        const double distance = note->GetPitch() - (a->GetPitch() + offset);
        if (distance < best) {
            best = distance;
            result = note;
        }
    });
    return result;
}

} // namespace qs
