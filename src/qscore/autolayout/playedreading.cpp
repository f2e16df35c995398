#include "qscore/autolayout/playedreading.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "qscore/autolayout/playedreadingguard.h"
#include "qscore/base/doubledotted.h"
#include "qscore/objects/notelengthtable.h"

namespace qs {

namespace {

constexpr long long kUnitsPerCrotchet = 64;

Tick RoundToStep(std::int64_t value, Tick step)
{
    return static_cast<Tick>(std::max<std::int64_t>(0, (value + step / 2) / step * step));
}

// The finest step a note is written on: a sixteenth of a crotchet.
Tick FinestStep(Tick crotchet) { return std::max<Tick>(1, FinestWrittenStep(crotchet)); }

// How far apart the notes of one chord are let go by a player's hands:
// twenty ticks at 480 to the crotchet.
Tick ChordSpread(Tick crotchet) { return crotchet / 24; }

// How far apart a player strikes two notes of one chord, rolled or strummed.
Tick RollStep(Tick crotchet) { return crotchet / 8; }

// Whether `length` is one note's value, plain or dotted, in whole steps of
// `shortest` (1, 2, 3, 4, 6, 8 ... of them).
bool IsExactValue(std::int64_t length, Tick shortest)
{
    if (length <= 0 || length % shortest != 0) return false;
    std::int64_t steps = length / shortest;
    while (steps % 2 == 0) steps /= 2;
    return steps == 1 || steps == 3;
}

using HeldValue = PlayedReading::HeldValue;

// The plain and dotted values that are whole steps of the finest written
// step at this crotchet, shortest first: the notes are written in pieces of
// that step and its doublings, so a value between (a 128th, a dotted 64th at
// 480 to the crotchet) would be written a step too long, and sound so.
std::vector<HeldValue> ValuesAt(Tick crotchet)
{
    const Tick finest = FinestStep(crotchet);
    std::vector<HeldValue> values;
    for (const auto& row : NoteLengthTable::Rows(DoubleDotted::No)) {
        const long long scaled = static_cast<long long>(row.units) * crotchet;
        if (scaled % kUnitsPerCrotchet == 0 && (scaled / kUnitsPerCrotchet) % finest == 0)
            values.push_back({static_cast<Tick>(scaled / kUnitsPerCrotchet), row.dot == Dot::None});
    }
    return values;
}

// Players let go of a note at 70% of its value and more: above two thirds,
// so that a crotchet held whole before a quaver's rest is no dotted crotchet
// let go early.
bool SoundsShare(std::int64_t sounded, Tick value) { return static_cast<std::int64_t>(value) * 17 <= sounded * 25; }

// How far past a value a legato player holds a note that is still that
// value: a tenth of a crotchet.
Tick Overhang(Tick crotchet) { return crotchet / 10; }

// Whether a note written this long from its start stays within the bar, or
// was heard well past the bar line.
bool WithinBarOrHeard(Tick length, std::int64_t sounded, Tick barRoom, Tick crotchet)
{
    return length <= barRoom || sounded > static_cast<std::int64_t>(barRoom) + Overhang(crotchet);
}

// Of two values a note reads as, whether the first is the one meant: one
// within the bar first, then the one written with fewer signs (a dotted
// value let go whole, not the plain value after it tied over a beat), then
// a plain value, the commoner, then the longer.
bool ReadsBetter(const HeldValue& value, const HeldValue& other, std::int64_t sounded, Tick barRoom, Tick crotchet,
                 const std::function<int(Tick)>& signs)
{
    const bool fits = WithinBarOrHeard(value.ticks, sounded, barRoom, crotchet);
    if (fits != WithinBarOrHeard(other.ticks, sounded, barRoom, crotchet)) return fits;
    const int valueSigns = signs(value.ticks);
    const int otherSigns = signs(other.ticks);
    if (valueSigns != otherSigns) return valueSigns < otherSigns;
    if (value.plain != other.plain) return value.plain;
    return value.ticks > other.ticks;
}

// How long a note sounded: from where it is written, and as played; and
// from where it is written with the rounding's staccato compensation, which
// a note let go early is held to as the rounding holds it.
struct Sounded {
    std::int64_t fromWritten;
    std::int64_t played;
    std::int64_t compensated;
};

// Whether a note that sounded this long reads as this value: within it, or
// held over it by a player's overhang into the next note (a legato player
// holds a note on into the note that follows, never into a rest), or
// started late and held no longer than the value.
bool ReadsAs(Sounded sounded, Tick value, Tick crotchet, std::optional<Tick> roomToNext)
{
    if (sounded.fromWritten > value + Overhang(crotchet)) return false;
    return sounded.fromWritten <= value || sounded.played <= value || !roomToNext || *roomToNext <= value;
}

// The value a note sounding this long was meant as; 0 when none: of the
// values it sounded the share of and reads as, the one that reads better,
// else the longest it sounded the share of.
Tick ValueHeld(const std::vector<HeldValue>& values, Sounded sounded, Tick crotchet, Tick barRoom,
               std::optional<Tick> roomToNext, const std::function<int(Tick)>& signs)
{
    Tick longest = 0;
    std::optional<HeldValue> best;
    for (const auto& value : values) {
        if (!SoundsShare(sounded.compensated, value.ticks)) continue;
        longest = value.ticks;
        const bool reads = ReadsAs(sounded, value.ticks, crotchet, roomToNext);
        if (reads && (!best || ReadsBetter(value, *best, sounded.fromWritten, barRoom, crotchet, signs))) best = value;
    }
    return best ? best->ticks : longest;
}

// Where a played note was meant to start: the semiquaver step it was played
// within a quarter step of (a player's timing), else the demisemiquaver step
// it was played within a quarter step of, else where the grid its length
// gives writes it when that is nearer than a fortieth of a crotchet to half
// the grid (a swung quaver or semiquaver played late, or late or early by a
// few ticks more), else the nearest demisemiquaver step. A start
// a few ticks further off moves by a few ticks, never by a quaver.
Tick StepStart(std::int64_t start, Tick gridStart, Tick grid, Tick crotchet)
{
    for (const Tick step : {crotchet / 4, crotchet / 8}) {
        if (step <= 0) continue;
        const Tick on = RoundToStep(start, step);
        if (std::llabs(on - start) <= step / 4) return on;
    }
    if (std::llabs(gridStart - start) <= grid / 2 - crotchet / 40) return gridStart;
    return RoundToStep(start, std::max<Tick>(1, crotchet / 8));
}

std::int64_t PlayedEnd(const PlayedReading::Played& note) { return note.start + note.length; }

} // namespace

PlayedReading::PlayedReading(Tick crotchet, BarAt barAt, Tick staccato)
    : m_crotchet(crotchet),
      m_barAt(std::move(barAt)),
      m_staccato(staccato),
      m_values(ValuesAt(crotchet))
{}

int PlayedReading::NoteSigns(Tick start, Tick length) const
{
    int pieces = 0;
    ForEachValue(start, length, [&pieces](Tick, Tick, Bar) { ++pieces; });
    return 2 * pieces - 1;
}

int PlayedReading::RestSigns(Tick from, Tick to) const
{
    int rests = 0;
    ForEachRest(from, to, [&rests](Tick, Bar) { ++rests; });
    return rests;
}

bool PlayedReading::IsExact(std::int64_t start, std::int64_t length, Tick crotchet)
{
    const Tick shortest = crotchet / 16 > 0 ? FinestWrittenStep(crotchet) : 0;
    return shortest > 0 && start % shortest == 0 && IsExactValue(length, shortest);
}

// A note still sounding past the middle of the chord after it was held
// under that chord, not into it as legato playing does.
std::int64_t PlayedReading::HeldUnderPast(const std::vector<Played>& notes, const Chord& chord)
{
    std::int64_t end = PlayedEnd(notes[chord.first]);
    for (std::size_t j = chord.first; j < chord.end; ++j) end = std::max(end, PlayedEnd(notes[j]));
    const std::int64_t start = notes[chord.first].start;
    return start + (end - start) / 2;
}

// A chord is what a player strikes together, rolled or strummed, up or
// down: each note within a demisemiquaver of the one before, which still
// sounds a demisemiquaver on (a run of short notes is no roll). The
// rounding's one start for such a chord is right.
std::vector<PlayedReading::Chord> PlayedReading::Chords(const std::vector<Played>& notes) const
{
    const Tick step = RollStep(m_crotchet);
    std::vector<Chord> chords;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool rolled = i > 0 && notes[i].start - notes[i - 1].start <= step &&
                            (notes[i].start == notes[i - 1].start || PlayedEnd(notes[i - 1]) > notes[i].start + step);
        if (chords.empty() || !rolled) chords.push_back({i, i});
        chords.back().end = i + 1;
    }
    return chords;
}

// One start for each chord, each later than the one before: two notes
// played apart are never written as one chord.
std::vector<Tick> PlayedReading::RuledStarts(const std::vector<Played>& notes, const std::vector<Chord>& chords,
                                             bool written) const
{
    const Tick finest = FinestStep(m_crotchet);
    std::vector<Tick> starts;
    starts.reserve(chords.size());
    for (const auto& chord : chords) {
        const std::int64_t earliest = notes[chord.first].start;
        const auto& first = notes[chord.first];
        Tick start =
            written ? static_cast<Tick>(earliest) : StepStart(earliest, first.grid.start, first.grid.step, m_crotchet);
        // Put on the chord before it, a chord goes to the nearest semiquaver
        // step after that chord, else the nearest finer step: a quaver
        // triplet written without its mark is a quaver and two semiquavers,
        // no run of slivers tied on.
        for (const Tick step : {m_crotchet / 4, m_crotchet / 8, finest}) {
            if (starts.empty() || start > starts.back() || step < finest) break;
            start = RoundToStep(earliest, step);
        }
        if (!starts.empty() && start <= starts.back()) start = starts.back() + finest;
        starts.push_back(start);
    }
    return starts;
}

// The value a played note was meant as, from how long it sounded from where
// it is written. A note that sounded the share of the time up to the next
// note, when that time is one value, reaches it (a dotted note let go early
// before the short note after it, the first of a swung pair); one that
// would reach past the next note's start ends there, unless it sounded on
// past that note's end, held under it.
Tick PlayedReading::RuledLength(const Played& note, Tick start, const Tick* next, std::int64_t underPast,
                                bool written) const
{
    if (written) return static_cast<Tick>(note.length);
    const Tick finest = FinestStep(m_crotchet);
    const std::int64_t sounded = std::max(note.length, PlayedEnd(note) - start);
    const Tick barRoom = m_barAt(start).room;
    const bool followed = next != nullptr && *next > start;
    const std::optional<Tick> roomToNext = followed ? std::optional<Tick>(*next - start) : std::nullopt;
    const auto noteSigns = [&](Tick value) { return NoteSigns(start, value); };
    const std::int64_t compensated = sounded + m_staccato;
    const Tick value =
        ValueHeld(m_values, {sounded, note.length, compensated}, m_crotchet, barRoom, roomToNext, noteSigns);
    Tick length = value > 0 ? value : note.grid.length;
    if (!roomToNext) return length;
    const Tick room = *roomToNext;
    if (length < room && WithinBarOrHeard(room, sounded, barRoom, m_crotchet) && IsExactValue(room, finest) &&
        SoundsShare(compensated, room)) {
        return room;
    }
    if (length > room && PlayedEnd(note) <= underPast) return room;
    if (length >= room) return length;
    // Up to a next note no more than a demisemiquaver away, a note is that
    // value: a shorter note and a rest in so short a time are no rhythm.
    if (room <= m_crotchet / 8 && IsExactValue(room, finest)) return room;
    // Where the bar holds the rounding's plain mistakes, it is written with no
    // more signs than its rhythm needs: of the values up to the next note the
    // one that with the rests after it takes fewest signs, the value read
    // first, then the one nearest how long the note sounded. A note let go
    // early (a random gate, staccato) is not written as a sliver and rests.
    const auto signs = [&](Tick value) { return NoteSigns(start, value) + RestSigns(start + value, start + room); };
    struct Choice {
        Tick ticks;
        int signs;
    };
    // A value the note sounded at least half of, or shorter than the one it
    // was read as, is heard. A longer one is taken where the note sounded
    // less than a third of it (a staccato note, a short random gate: no
    // sliver and rests), or where it saves more than one sign; a crotchet
    // let go at 70% before a crotchet rest stays a crotchet. Each value's
    // signs are counted once for the three.
    const Choice read{length, signs(length)};
    Choice heard = read;
    Choice staccato = read;
    Choice any = read;
    const auto take = [&](Choice& best, Tick value, int valueSigns) {
        const bool nearer = std::llabs(value - sounded) < std::llabs(best.ticks - sounded);
        if (valueSigns < best.signs || (valueSigns == best.signs && best.ticks != length && nearer))
            best = {value, valueSigns};
    };
    for (const auto& value : m_values) {
        if (value.ticks > room) break;
        const int valueSigns = signs(value.ticks);
        if (value.ticks <= length || 2 * compensated >= value.ticks) take(heard, value.ticks, valueSigns);
        if (value.ticks <= length || 3 * compensated < value.ticks) take(staccato, value.ticks, valueSigns);
        take(any, value.ticks, valueSigns);
    }
    if (any.signs + 1 < heard.signs) return any.ticks;
    return staccato.signs < heard.signs ? staccato.ticks : heard.ticks;
}

std::vector<QuantiseReading> PlayedReading::Read(const std::vector<Played>& notes, bool written) const
{
    const auto chords = Chords(notes);
    const Tick spread = ChordSpread(m_crotchet);
    // A note stands in the bar the rounding writes it in, and in the bar it
    // was played in: a bar written wrong in one of them is read anew in both.
    std::vector<Bar> barOf(notes.size());
    std::vector<Bar> playedBarOf(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        barOf[i] = m_barAt(notes[i].grid.start).bar;
        playedBarOf[i] = m_barAt(static_cast<Tick>(std::max<std::int64_t>(0, notes[i].start))).bar;
    }
    std::unordered_set<Bar> wrong;
    // Most staves hold no bar written wrong: the set is then never hashed into.
    const auto isWrong = [&wrong](Bar bar) { return !wrong.empty() && wrong.contains(bar); };
    const auto ruled = RuledStarts(notes, chords, written);
    std::vector<std::size_t> chordOf(notes.size());
    for (std::size_t k = 0; k < chords.size(); ++k) {
        for (std::size_t i = chords[k].first; i < chords[k].end; ++i) chordOf[i] = k;
    }
    const auto byGrid = [&](std::size_t i) { return !isWrong(barOf[i]); };
    // A chord read anew is not moved into a bar the rounding writes right,
    // nor under a note the rounding writes there, which it would then make
    // wrong: it starts no earlier than the bar the rounding writes its first
    // note in, nor before the notes before it that stand as the rounding
    // writes them end.
    const auto ruledStart = [&](std::size_t k) {
        Tick start = ruled[k];
        if (wrong.empty() || !wrong.contains(m_barAt(start).bar))
            start = std::max(start, m_barAt(notes[chords[k].first].grid.start).start);
        if (k > 0) {
            const std::int64_t underPast = HeldUnderPast(notes, chords[k]);
            Tick after = start;
            for (std::size_t i = chords[k - 1].first; i < chords[k - 1].end; ++i) {
                if (byGrid(i) && PlayedEnd(notes[i]) <= underPast)
                    after = std::max(after, notes[i].grid.start + notes[i].grid.length);
            }
            // Put at or past where the next chord is read, it would be written
            // with it: the note before is cut at this chord instead.
            if (k + 1 == chords.size() || after < ruled[k + 1]) start = after;
        }
        return start;
    };
    const auto startOf = [&](std::size_t i) { return byGrid(i) ? notes[i].grid.start : ruledStart(chordOf[i]); };
    // A note the rounding writes right, cut at the chord after it where that
    // chord is read anew earlier than the note's written end.
    const auto cutBefore = [&](std::size_t i, std::size_t k) {
        return !byGrid(chords[k].first) && ruledStart(k) == ruled[k] && ruled[k] > notes[i].grid.start &&
               ruled[k] < notes[i].grid.start + notes[i].grid.length;
    };
    // A chord's notes at different starts, or let go together and written
    // with different values, and a note at or after the next chord's start
    // or running over it: what the rounding writes plainly wrong. A bar read
    // anew moves the starts of the chords in it and next to it, so only those
    // are checked again: each bar is marked once, and the whole stays linear
    // in the notes however far a reading spreads.
    // Gathered when the first bar is marked: most staves have none.
    std::unordered_map<Bar, std::vector<std::size_t>> touching;
    const auto gatherTouching = [&] {
        for (std::size_t k = 0; k < chords.size(); ++k) {
            const auto touch = [&](Bar bar, std::size_t from, std::size_t to) {
                auto& list = touching[bar];
                for (std::size_t c = from; c <= to && c < chords.size(); ++c)
                    if (list.empty() || list.back() < c) list.push_back(c);
            };
            touch(m_barAt(ruled[k]).bar, k == 0 ? 0 : k - 1, k);
            for (std::size_t i = chords[k].first; i < chords[k].end; ++i) touch(barOf[i], k == 0 ? 0 : k - 1, k + 1);
        }
    };
    // Checked in order, as in passes over the chords: one touched ahead of
    // the chord being checked is checked in this pass, one behind in the next.
    // The first pass takes every chord, so it is a count rather than a set
    // of them, and a chord touched ahead of it is in it already.
    std::size_t firstPass = 0;
    std::set<std::size_t> pass;
    std::set<std::size_t> nextPass;
    std::size_t checking = 0;
    const auto markBar = [&](Bar bar) {
        if (!wrong.insert(bar).second) return;
        if (wrong.size() == 1) gatherTouching();
        const auto found = touching.find(bar);
        if (found == touching.end()) return;
        for (const std::size_t c : found->second) {
            if (c <= checking)
                nextPass.insert(c);
            else if (firstPass == chords.size())
                pass.insert(c);
        }
    };
    const auto mark = [&](const Chord& notesOf) {
        for (std::size_t i = notesOf.first; i < notesOf.end; ++i) {
            markBar(barOf[i]);
            markBar(playedBarOf[i]);
        }
    };
    while (firstPass < chords.size() || !pass.empty() || !nextPass.empty()) {
        std::size_t k = firstPass;
        if (firstPass < chords.size()) {
            ++firstPass;
        } else {
            if (pass.empty()) std::swap(pass, nextPass);
            k = *pass.begin();
            pass.erase(pass.begin());
        }
        checking = k;
        const Chord& chord = chords[k];
        const Tick chordStart = startOf(chord.first);
        bool faulty = false;
        for (std::size_t i = chord.first; i < chord.end && !faulty; ++i) {
            faulty = startOf(i) != chordStart;
            for (std::size_t j = chord.first; j < i && !faulty; ++j) {
                faulty = byGrid(i) && byGrid(j) && std::llabs(PlayedEnd(notes[i]) - PlayedEnd(notes[j])) <= spread &&
                         notes[i].grid.length != notes[j].grid.length;
            }
        }
        if (faulty) mark(chord);
        if (k + 1 == chords.size()) continue;
        const Chord& next = chords[k + 1];
        Tick nextStart = startOf(next.first);
        for (std::size_t j = next.first; j < next.end; ++j) nextStart = std::min(nextStart, startOf(j));
        const std::int64_t underPast = HeldUnderPast(notes, next);
        for (std::size_t i = chord.first; i < chord.end; ++i) {
            const Tick start = startOf(i);
            const bool runsOver = byGrid(i) && start + notes[i].grid.length > nextStart &&
                                  PlayedEnd(notes[i]) <= underPast && !cutBefore(i, k + 1);
            if (start >= nextStart || runsOver) {
                mark(chord);
                mark(next);
                break;
            }
        }
    }

    std::vector<QuantiseReading> readings(notes.size());
    std::vector<std::size_t> letGo;
    for (std::size_t k = 0; k < chords.size(); ++k) {
        const Chord& chord = chords[k];
        // With no bar read anew, every note is written as the rounding writes it.
        if (wrong.empty()) {
            for (std::size_t i = chord.first; i < chord.end; ++i) readings[i] = notes[i].grid;
            continue;
        }
        std::optional<Tick> next;
        std::int64_t underPast = 0;
        if (k + 1 < chords.size()) {
            for (std::size_t j = chords[k + 1].first; j < chords[k + 1].end; ++j)
                next = next ? std::min(*next, startOf(j)) : startOf(j);
            underPast = HeldUnderPast(notes, chords[k + 1]);
        }
        const Tick start = ruledStart(k);
        for (std::size_t i = chord.first; i < chord.end; ++i) {
            const bool cut = byGrid(i) && k + 1 < chords.size() && cutBefore(i, k + 1);
            if (cut)
                readings[i] = QuantiseReading{notes[i].grid.start, ruled[k + 1] - notes[i].grid.start, 0};
            else
                readings[i] =
                    byGrid(i)
                        ? notes[i].grid
                        : QuantiseReading{start,
                                          RuledLength(notes[i], start, next ? &*next : nullptr, underPast, written), 0};
        }
        // Notes of the chord let go together are written with one value, the
        // longest read of them; let go together counts from one to the next,
        // so that no two of them within a player's spread differ.
        letGo.clear();
        for (std::size_t i = chord.first; i < chord.end; ++i)
            if (!byGrid(i)) letGo.push_back(i);
        std::ranges::sort(letGo, {}, [&](std::size_t i) { return PlayedEnd(notes[i]); });
        for (std::size_t from = 0; from < letGo.size();) {
            std::size_t to = from + 1;
            Tick longest = readings[letGo[from]].length;
            while (to < letGo.size() && PlayedEnd(notes[letGo[to]]) - PlayedEnd(notes[letGo[to - 1]]) <= spread)
                longest = std::max(longest, readings[letGo[to++]].length);
            for (; from < to; ++from) readings[letGo[from]].length = longest;
        }
        // One voice writes a chord with one stem and one value: its notes that
        // end by the next chord end together, with the longest of them, or
        // the shorter would be cut from the longer and tied on.
        if (!next) continue;
        Tick together = 0;
        for (const std::size_t i : letGo)
            if (start + readings[i].length <= *next) together = std::max(together, readings[i].length);
        for (const std::size_t i : letGo)
            if (start + readings[i].length <= *next) readings[i].length = together;
    }
    PlayedReadingGuard(*this).Keep(notes, readings);
    return readings;
}

} // namespace qs
