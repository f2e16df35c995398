/*
 * Measures how a song is written, for tests that compare a layout with plain rounding. Signs are
 * counted per track and bar, and BusierBars sets the counts of two songs against each other,
 * allowing for notes the rounding ran together. The chord checks work on notes outside tuplets:
 * these are turned into played and written times, sorted by played start, grouped into chords and
 * then compared within a chord and with the next one. PageText gives the written page as text, for
 * comparing whole songs.
 */
#include "testsupport/barsigns.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "qscore/layout/bararithmetic.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/quantisereading.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "testsupport/plainrounding.h"

namespace qs::test {

namespace {

// Finds the track by identity, not by content. A track that is not in the song gives the number of
// tracks, one past the last valid index.
std::size_t TrackPlace(const ISong& song, const Track* track)
{
    const auto& tracks = song.GetTracks();
    const auto found = std::ranges::find_if(tracks, [track](const auto& t) { return t.get() == track; });
    return static_cast<std::size_t>(found - tracks.begin());
}

Bar BarOf(const ISong& song, Tick tick)
{
    return TickToBar(song.GetGlobalList(), tick, song.GetCrotchetDuration(), 4, 4);
}

// The notes of the song not in tuplet time, by track.
std::map<std::size_t, std::vector<const Note*>> NotesByTrack(const ISong& song)
{
    std::map<std::size_t, std::vector<const Note*>> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get()); note && note->GetTripletFlag() == 0)
            notes[TrackPlace(song, note->GetTrack().get())].push_back(note);
    }
    return notes;
}

// A note as played, written as some rule writes it.
struct Heard {
    // Start and end are times as played, tick and length are as written; the checks below compare
    // one pair with the other.
    std::int64_t start{0};
    std::int64_t end{0};
    Tick tick{0};
    Tick length{0};
};

// Index ranges of the notes struck together, the notes in order of their
// starts: each within a roll's step of the one before, which still sounds a
// step on.
std::vector<std::pair<std::size_t, std::size_t>> ChordsOf(const std::vector<Heard>& notes, Tick crotchet)
{
    const Tick step = RollStepAt(crotchet);
    std::vector<std::pair<std::size_t, std::size_t>> chords;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Each note is measured against the one before it, so a chord may spread wider than one
        // step: with a step of 10, starts at 0, 8 and 16 form one chord if the first note sounds
        // past 18 and the second past 26. Notes with equal starts belong together however short
        // they are.
        const bool rolled = i > 0 && notes[i].start - notes[i - 1].start <= step &&
                            (notes[i].start == notes[i - 1].start || notes[i - 1].end > notes[i].start + step);
        // A new range opens empty and the next line stretches it over the note, so ranges are
        // half-open and never empty.
        if (chords.empty() || !rolled) chords.emplace_back(i, i);
        chords.back().second = i + 1;
    }
    return chords;
}

// Where the rounding writes a note on the grids the program writes, which
// start at the finest value that is a whole tick.
PlainReading RoundedAsWritten(const Heard& note, int staccatoIndex, Tick crotchet)
{
    // Added to the played length to make up for shortened playing: at a crotchet of 480 it is 30
    // for index 0, 60 for index 1 and nothing otherwise.
    const Tick compensation = staccatoIndex == 0 ? crotchet / 16 : staccatoIndex == 1 ? crotchet / 8 : 0;
    const auto played = note.end - note.start;
    Tick grid = FinestWrittenStep(crotchet);
    // The grid doubles until it covers the note or reaches half a crotchet. At a crotchet of 480,
    // starting from 30, a note played for 100 with a compensation of 30 passes 60 and 120 and
    // stops at 240.
    while (grid < played + compensation) {
        grid *= 2;
        if (grid >= crotchet / 2) break;
    }
    // Both values round to the nearest grid line. With a grid of 240, a start of 250 becomes 240,
    // and a length of 130 becomes 240. The lower bound matters for a note shorter than half the
    // first grid, which would otherwise get length 0.
    return {static_cast<Tick>((note.start + grid / 2) / grid * grid),
            std::max(grid, static_cast<Tick>((grid / 2 + played + compensation) / grid * grid))};
}

// The notes as played, in order of their starts, written where the rounding writes them.
std::vector<Heard> HeardAsRounded(const std::vector<const Note*>& notes, int staccatoIndex, Tick crotchet)
{
    std::vector<Heard> heard;
    for (const auto* note : notes) {
        const std::int64_t start = std::int64_t{note->GetTick()} + note->GetPlayTickOffset();
        const auto reading = ReadPlainly(start, note->GetPlayDuration(), note->GetDuration(), staccatoIndex, crotchet);
        heard.push_back({start, start + note->GetPlayDuration(), reading.start, reading.length});
    }
    // ChordsOf needs this order; being stable, the sort keeps notes with equal starts in the order
    // of the song.
    std::ranges::stable_sort(heard, {}, &Heard::start);
    return heard;
}

// Gives the note that the tie leads to, or null where there is no tie or its far end is not a
// note, which ends a walk along the chain.
const Note* TiedOn(const Note& note)
{
    const auto tie = std::dynamic_pointer_cast<TieImpl>(note.GetTieRight());
    return tie ? dynamic_cast<const Note*>(tie->GetTieTo().get()) : nullptr;
}

} // namespace

// Counts tuplet notes as well, unlike the chord checks. A bar without notes or rests gets no
// entry.
BarSigns SignsPerBar(const ISong& song)
{
    BarSigns signs;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            // A tie is a sign of its own, counted at the note it leaves, so two tied notes make
            // three signs.
            signs[{TrackPlace(song, note->GetTrack().get()), BarOf(song, note->GetTick())}] +=
                1 + (note->GetTieRight() != nullptr ? 1 : 0);
        } else if (const auto* sign = dynamic_cast<const Ornament*>(object.get()); sign && sign->IsRest()) {
            ++signs[{TrackPlace(song, sign->GetTrack().get()), BarOf(song, sign->GetTick())}];
        }
    }
    return signs;
}

// Collects the bars where plain rounding misreads the playing: a chord torn apart, notes let go
// together but written with different lengths, or a chord that runs into the next one.
std::set<TrackBar> PlainlyWrongBars(const ISong& played, int staccatoIndex)
{
    const Tick crotchet = played.GetCrotchetDuration();
    const Tick spread = ChordSpreadAt(crotchet);
    std::set<TrackBar> wrong;
    for (const auto& [track, notes] : NotesByTrack(played)) {
        auto heard = HeardAsRounded(notes, staccatoIndex, crotchet);
        const auto chords = ChordsOf(heard, crotchet);
        const auto mark = [&](std::pair<std::size_t, std::size_t> chord) {
            for (std::size_t i = chord.first; i < chord.second; ++i) {
                // Marks the bar where the note is written and the bar where it is played, since
                // rounding may carry it over a bar line. A start before the song is taken as tick
                // 0.
                wrong.insert({track, BarOf(played, heard[i].tick)});
                wrong.insert({track, BarOf(played, static_cast<Tick>(std::max<std::int64_t>(0, heard[i].start)))});
            }
        };
        for (std::size_t k = 0; k < chords.size(); ++k) {
            const auto [first, end] = chords[k];
            for (std::size_t i = first; i < end; ++i) {
                for (std::size_t j = first; j < i; ++j) {
                    const bool together = std::llabs(heard[i].end - heard[j].end) <= spread;
                    if (heard[i].tick != heard[j].tick || (together && heard[i].length != heard[j].length))
                        mark(chords[k]);
                }
            }
            if (k + 1 == chords.size()) continue;
            const auto next = chords[k + 1];
            // The next chord is represented by its earliest written tick and its latest played
            // end.
            Tick nextTick = heard[next.first].tick;
            std::int64_t nextEnd = heard[next.first].end;
            for (std::size_t j = next.first; j < next.second; ++j) {
                nextTick = std::min(nextTick, heard[j].tick);
                nextEnd = std::max(nextEnd, heard[j].end);
            }
            // Sounding past the middle of the next chord, a note was held under it.
            const std::int64_t heldUnder = heard[next.first].start + (nextEnd - heard[next.first].start) / 2;
            for (std::size_t i = first; i < end; ++i) {
                // If the next chord sounds from 480 to 960, the middle is 720: a note released at
                // 700 must not be written past that chord's tick, while one released at 800 may
                // be.
                const bool runsOver = heard[i].tick + heard[i].length > nextTick && heard[i].end <= heldUnder;
                if (heard[i].tick >= nextTick || runsOver) {
                    mark(chords[k]);
                    mark(next);
                }
            }
        }
    }
    return wrong;
}

// Judges the chords of a finished layout, and excuses what the rounding would have written in the
// same way.
std::vector<std::string> ChordFaults(const ISong& laidOut, int staccatoIndex)
{
    const Tick crotchet = laidOut.GetCrotchetDuration();
    const Tick spread = ChordSpreadAt(crotchet);
    std::vector<std::string> faults;
    for (const auto& [track, notes] : NotesByTrack(laidOut)) {
        std::vector<Heard> heard;
        for (const auto* note : notes) {
            // A piece tied from the left is already counted through the first note of its chain.
            if (note->GetTieLeft()) continue;
            const std::int64_t start = std::int64_t{note->GetTick()} + note->GetPlayTickOffset();
            std::int64_t end = start + note->GetPlayDuration();
            Tick length = note->GetDuration();
            // Joins the tied pieces into one note again: 480 tied to 240 is checked as one note of
            // 720, with the played lengths added up too.
            for (const Note* piece = TiedOn(*note); piece != nullptr; piece = TiedOn(*piece)) {
                end += piece->GetPlayDuration();
                length += piece->GetDuration();
            }
            heard.push_back({start, end, note->GetTick(), length});
        }
        std::ranges::stable_sort(heard, {}, &Heard::start);
        // A note written where and as long as the rounding writes it: a bar
        // the reading cannot write with as few signs is written so, its
        // faults and all.
        const auto rounded = [&](const Heard& note) {
            const auto reading = RoundedAsWritten(note, staccatoIndex, crotchet);
            return note.tick == reading.start && note.length == reading.length;
        };
        // Looks at the position alone, for the faults where length plays no part.
        const auto placed = [&](const Heard& note) {
            return note.tick == RoundedAsWritten(note, staccatoIndex, crotchet).start;
        };
        const auto chords = ChordsOf(heard, crotchet);
        for (std::size_t k = 0; k < chords.size(); ++k) {
            const auto [first, end] = chords[k];
            Tick latest = heard[first].tick;
            for (std::size_t i = first; i < end; ++i) {
                latest = std::max(latest, heard[i].tick);
                for (std::size_t j = first; j < i; ++j) {
                    std::ostringstream text;
                    text << "track " << track << ": notes struck together at " << heard[j].start << " and "
                         << heard[i].start;
                    if (heard[i].tick != heard[j].tick) {
                        // Both notes must stand where the rounding puts them; one note moved away
                        // from there makes the split a fault.
                        if (placed(heard[i]) && placed(heard[j])) continue;
                        faults.push_back(text.str() + " written at " + std::to_string(heard[j].tick) + " and " +
                                         std::to_string(heard[i].tick));
                    } else if (std::llabs(heard[i].end - heard[j].end) <= spread &&
                               heard[i].length != heard[j].length && !(rounded(heard[i]) && rounded(heard[j]))) {
                        faults.push_back(text.str() + ", let go together, written " + std::to_string(heard[j].length) +
                                         " and " + std::to_string(heard[i].length) + " long");
                    }
                }
            }
            if (k + 1 < chords.size()) {
                for (std::size_t j = chords[k + 1].first; j < chords[k + 1].second; ++j) {
                    // Each note of the next chord must be written after the latest note of this
                    // one, unless the rounding itself puts it that early.
                    if (heard[j].tick <= latest && !placed(heard[j])) {
                        faults.push_back("track " + std::to_string(track) + ": the note played at " +
                                         std::to_string(heard[j].start) + " written at " +
                                         std::to_string(heard[j].tick) + ", not after the chord before it at " +
                                         std::to_string(latest));
                    }
                }
            }
        }
    }
    return faults;
}

// Counts notes played apart that the rounding writes at one tick, which makes its bars look
// emptier than the music is.
BarSigns MergedApartNotes(const ISong& played, int staccatoIndex)
{
    const Tick crotchet = played.GetCrotchetDuration();
    BarSigns merged;
    for (const auto& [track, notes] : NotesByTrack(played)) {
        auto heard = HeardAsRounded(notes, staccatoIndex, crotchet);
        // The earlier order by start survives among equal ticks, so the difference between
        // neighbours below is never negative. Three separate notes on one tick count as two
        // merges.
        std::ranges::stable_sort(heard, {}, &Heard::tick);
        for (std::size_t i = 1; i < heard.size(); ++i) {
            if (heard[i].tick == heard[i - 1].tick && heard[i].start - heard[i - 1].start > RollStepAt(crotchet))
                ++merged[{track, BarOf(played, heard[i].tick)}];
        }
    }
    return merged;
}

std::vector<std::string> BusierBars(const BarSigns& written, const BarSigns& rounded, const BarSigns& mergedApart)
{
    std::vector<std::string> busier;
    const auto at = [](const BarSigns& signs, const TrackBar& bar) {
        const auto found = signs.find(bar);
        return found == signs.end() ? 0 : found->second;
    };
    for (const auto& [bar, count] : written) {
        const int merged = at(mergedApart, bar);
        // Each merged note allows one sign more: with 4 signs rounded and 1 merged, 5 pass and 6
        // are reported.
        if (count > at(rounded, bar) + merged) {
            std::ostringstream text;
            // Bars are counted from 0 and shown from 1, while the track keeps its index.
            text << "track " << bar.first << " bar " << bar.second + 1 << ": " << count
                 << " signs, the rounding writes " << at(rounded, bar);
            if (merged > 0) text << " and merges " << merged << " notes struck apart";
            busier.push_back(text.str());
        }
    }
    return busier;
}

std::string PageText(const ISong& song)
{
    std::vector<std::string> lines;
    for (const auto& [key, object] : song.GetNoteList()) {
        std::ostringstream line;
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            // Play offset and play duration are left out, so songs that differ only in these give
            // the same text.
            line << "note " << TrackPlace(song, note->GetTrack().get()) << " " << note->GetTick() << " "
                 << note->GetPitch() << " " << note->GetDuration() << (note->GetTieRight() ? " tied" : "");
        } else if (const auto* sign = dynamic_cast<const Ornament*>(object.get()); sign && sign->IsRest()) {
            line << "rest " << TrackPlace(song, sign->GetTrack().get()) << " " << sign->GetTick() << " "
                 << sign->GetCharacterCode();
        } else {
            continue;
        }
        lines.push_back(line.str());
    }
    // Makes the result independent of the order in the note list. The order is that of text, so
    // tick 1000 comes before 960.
    std::ranges::sort(lines);
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

} // namespace qs::test
