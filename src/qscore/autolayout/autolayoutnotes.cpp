// Joining tied notes and cutting overlapping ones.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/chordwalk.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/autolayout/notereadingtable.h"
#include "qscore/autolayout/playedreading.h"
#include "qscore/base/listwalk.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

// Where a note starts and ends as played.
std::int64_t PlayedStart(const Note& note)
{
    return static_cast<std::int64_t>(note.GetTick()) + note.GetPlayTickOffset();
}

std::int64_t PlayedEnd(const Note& note) { return PlayedStart(note) + note.GetPlayDuration(); }

bool InTupletTime(const Note& note) { return note.GetTripletFlag() != 0; }

// The note the tie on the right joins this one to, when it is a note that
// carries the same sound on: starting, as played, where this one ends, at
// the same pitch. Notes in tuplet time are not joined: the sum of what they
// play is no value, and as a written value it plays a third short, so the
// tie is how they are written.
std::shared_ptr<Note> NextTiedNote(const Note& note, std::shared_ptr<TieImpl>& tie)
{
    tie = std::dynamic_pointer_cast<TieImpl>(note.GetTieRight());
    if (!tie || InTupletTime(note)) return nullptr;
    auto next = std::dynamic_pointer_cast<Note>(tie->GetTieTo());
    if (!next || next.get() == &note || InTupletTime(*next)) return nullptr;
    if (PlayedEnd(note) != PlayedStart(*next) || note.GetPitch() != next->GetPitch()) return nullptr;
    return next;
}

// A slur on the note to be absorbed can move to the note that absorbs it
// when that note has the end free and the slur would not then start and end
// on one note. A tuplet's end stays where it is: moved, it would bring
// another note into tuplet time or take one out.
bool KeepsEveryCurve(const Note& first, const Note& next)
{
    if (next.GetTripletLeft() || next.GetTripletRight()) return false;
    const auto endsHere = std::dynamic_pointer_cast<TieImpl>(next.GetSlurLeft());
    if (endsHere && (first.GetSlurLeft() || endsHere->GetTieFrom().get() == &first)) return false;
    const auto startsHere = std::dynamic_pointer_cast<TieImpl>(next.GetSlurRight());
    return !startsHere || (!first.GetSlurRight() && startsHere->GetTieTo().get() != &first);
}

// The slurs of the absorbed note go on from, or end at, the note that takes
// its sound in.
void CarrySlurs(const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& next)
{
    if (const auto slur = next->GetSlurLeft()) {
        next->SetSlurLeft({});
        first->SetSlurLeft(slur);
        if (auto* curve = dynamic_cast<TieImpl*>(slur.get())) curve->SetTieTo(first);
    }
    if (const auto slur = next->GetSlurRight()) {
        next->SetSlurRight({});
        first->SetSlurRight(slur);
        if (auto* curve = dynamic_cast<TieImpl*>(slur.get())) curve->SetTieFrom(first);
    }
}

// The absorbed note and the tie that joined it leave the song, so that the
// sound neither plays nor draws twice; the tie onward from the absorbed note
// now starts at the note that absorbed it, and so do its slurs. The links
// are undone before the note leaves, so that its leaving takes no connector
// the first note keeps.
void Absorb(ISong& song, const std::shared_ptr<Note>& first, const std::shared_ptr<TieImpl>& joining,
            const std::shared_ptr<Note>& next)
{
    const auto onward = next->GetTieRight();
    first->SetTieRight({});
    next->SetTieLeft({});
    if (onward) next->SetTieRight({});
    CarrySlurs(first, next);
    auto& selection = song.GetSelectList();
    selection.RemoveObject(static_cast<const ISelectable*>(next.get()));
    selection.RemoveObject(static_cast<const ISelectable*>(joining.get()));
    song.DetachFromList(joining, ShouldDelete::Yes);
    song.DetachFromList(next, ShouldDelete::Yes);
    if (!onward) return;
    first->SetTieRight(onward);
    if (auto* curve = dynamic_cast<TieImpl*>(onward.get())) curve->SetTieFrom(first);
}

// The answers the reading last had of the bar arithmetic. A reading asks
// for the bar of every note several times, of the ticks of a chord and the
// grid's steps again and again, and mostly for the bar it asked for last;
// no time signature is filed meanwhile.
struct BarMemo {
    static constexpr std::size_t kTicks = 256;
    std::array<std::pair<Tick, Bar>, kTicks> bars{};
    std::array<bool, kTicks> known{};
    Bar bar{0};
    Tick start{0};
    Tick end{0};
    bool bounds{false};

    static std::size_t SlotOf(Tick tick)
    {
        return static_cast<std::size_t>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tick)) * 0x9E3779B97F4A7C15ULL) >> 56U);
    }
};

// The song's bars by the engine's crotchet and default time signature.
PlayedReading::BarAt BarsOf(const ISong& song, Tick crotchet, int numerator, int denominator)
{
    return [&globals = song.GetGlobalList(), crotchet, numerator, denominator,
            memo = std::make_shared<BarMemo>()](Tick tick) {
        const std::size_t slot = BarMemo::SlotOf(tick);
        if (!memo->known[slot] || memo->bars[slot].first != tick) {
            memo->bars[slot] = {tick, TickToBar(globals, tick, crotchet, numerator, denominator)};
            memo->known[slot] = true;
        }
        const Bar bar = memo->bars[slot].second;
        if (!memo->bounds || memo->bar != bar) {
            memo->bar = bar;
            memo->start = BarToTick(globals, bar, crotchet, numerator, denominator);
            memo->end = BarToTick(globals, bar + 1, crotchet, numerator, denominator);
            memo->bounds = true;
        }
        return PlayedReading::BarPlace{bar, memo->start, memo->end - tick};
    };
}

} // namespace

// With automatic resolution each stave and track is read as a whole: the
// grid's own rounding stands wherever it writes a bar right.
NoteReadingTable AutoLayout::ReadSelectedNotes(const ISong& song, const SmartQuantiseProps& props) const
{
    NoteReadingTable readings;
    if (!props.autoResolution) return readings;
    const PlayedReading reader(m_crotchet, BarsOf(song, m_crotchet, m_defaultNumerator, m_defaultDenominator),
                               VisualStaccato(props.staccatoIndex, m_crotchet));
    std::vector<PlayedReading::Played> played;
    std::vector<const Note*> notes;
    std::vector<std::tuple<std::int64_t, NotePitch, std::size_t>> order;
    const auto groups = SelectedNotesByStaveAndTrack(song);
    std::size_t noteCount = 0;
    for (const auto& group : groups) noteCount += group.size();
    readings.Reserve(noteCount);
    for (const auto& group : groups) {
        played.clear();
        notes.clear();
        bool written = true;
        for (const auto& note : group) {
            const auto grid = note->GridReading(props, m_crotchet);
            if (!grid) continue;
            const std::int64_t start = PlayedStart(*note);
            played.push_back({start, note->GetPlayDuration(), *grid});
            notes.push_back(note.get());
            written = written && PlayedReading::IsExact(start, note->GetPlayDuration(), m_crotchet);
        }
        // In the order they were played; a chord's notes by pitch, whatever
        // order the list has them in after a run before moved them.
        // Each note's place in the list breaks ties as a stable sort keeps
        // them; the keys are read once, and a stave's notes mostly come in
        // that order already.
        order.resize(played.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = {played[i].start, notes[i]->GetPitch(), i};
        if (std::ranges::is_sorted(order)) {
            const auto read = reader.Read(played, written);
            for (std::size_t k = 0; k < read.size(); ++k) {
                if (k + kReadAhead < read.size()) readings.Prefetch(notes[k + kReadAhead]);
                readings.Add(notes[k], read[k]);
            }
            continue;
        }
        std::ranges::sort(order);
        std::vector<PlayedReading::Played> inOrder;
        inOrder.reserve(order.size());
        for (const auto& [start, pitch, i] : order) inOrder.push_back(played[i]);
        const auto read = reader.Read(inOrder, written);
        for (std::size_t k = 0; k < order.size(); ++k) readings.Add(notes[std::get<2>(order[k])], read[k]);
    }
    return readings;
}

bool AutoLayout::VisualQuantiseSelected(const SmartQuantiseProps& props, std::vector<unsigned>& keptIds)
{
    keptIds.clear();
    const auto song = LockSong(m_song);
    if (!song) return false;
    // Read before any note is written again: the pieces of a note cut at a
    // bar line are no later notes.
    const auto readings = ReadSelectedNotes(*song, props);
    // The selection is rebuilt from the use list after the step, so its
    // entries are taken out of it now, whole, for the walk: a quantised note
    // leaving the song then has no entry to be taken out of, and a copy of a
    // whole song's selection cost as much fresh memory again.
    Entries selected = TakeSpareEntries();
    song->GetSelectList().ReplaceObjects(selected);
    bool named = m_useList.size() == selected.size();
    // The readings are filed by the notes' addresses, apart in memory: a
    // note's is read into the cache while the notes before it are quantised,
    // once its object, read ahead, is at hand.
    constexpr std::size_t kReadingAhead = kReadAhead / 2;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        if (props.autoResolution && i + kReadingAhead < selected.size()) {
            if (const auto* ahead = AsNote(selected[i + kReadingAhead].get())) readings.Prefetch(ahead);
        }
        ISelectable* object = selected[i].get();
        if (named && m_useList[i] != static_cast<unsigned>(object->GetId())) named = false;
        const std::size_t madeBefore = m_made.size();
        if (auto* note = AsNote(object)) {
            if (auto reading = props.autoResolution ? readings.Find(note) : note->GridReading(props, m_crotchet))
                note->VisualQuantise(props, m_crotchet, m_useList, *reading, &m_made);
        }
        // A note written again as pieces has left the song; anything else stays where it is.
        if (named && m_made.size() == madeBefore) keptIds.push_back(m_useList[i]);
    }
    KeepSpareEntries(selected);
    return named;
}

void AutoLayout::CollapseConsecutiveNotes(DoubleDotted doubleDotted)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const auto selected = song->GetSelectList().GetObjects();
    const auto& globals = song->GetGlobalList();
    std::unordered_set<const Note*> absorbed;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        const auto& entry = selected[i];
        auto first = AsNote(entry);
        if (!first || absorbed.contains(first.get())) continue;
        // A joined note that ran over the bar line would fill its bar past
        // its time signature and leave the next bar short; there the tie is
        // how the music is written, unless visual quantising cuts the note
        // at the bar line again, which then reads it whole.
        const bool overBarLines = m_options.VisualQuantise;
        const Bar bar = TickToBar(globals, first->GetTick(), m_crotchet, m_defaultNumerator, m_defaultDenominator);
        const std::int64_t barEnd = BarToTick(globals, bar + 1, m_crotchet, m_defaultNumerator, m_defaultDenominator);
        std::shared_ptr<TieImpl> tie;
        while (const auto next = NextTiedNote(*first, tie)) {
            // A note whose slur or tuplet cannot come along stays, with its tie.
            if (!KeepsEveryCurve(*first, *next)) break;
            const Tick joined = first->GetPlayDuration() + next->GetPlayDuration();
            if (!overBarLines && first->GetTick() + static_cast<std::int64_t>(joined) > barEnd) break;
            first->SetDuration(joined, doubleDotted);
            // A note that refuses the new length (its track is locked) keeps the next note.
            if (first->GetDuration() != joined) break;
            // It plays what the two played together: a play length of its own
            // kept beside the joined length would end it that much off.
            if (first->GetPlayDurationTickOffset() != 0) first->SetPlayDurationTickOffset(0);
            Absorb(*song, first, tie, next);
            absorbed.insert(next.get());
        }
    }
}

void AutoLayout::SplitOverlaps(std::optional<NoteGroups>& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    groups = SelectedNotesByStaveAndTrack(*song);
    m_madeByGroup.clear();
    NoteGroup inPlainTime;
    for (const auto& stavesNotes : *groups) {
        // Notes in tuplet time are written over one another's starts by
        // design: a triplet quaver reaches past the next one's start. They
        // neither are cut nor cut others, which would leave slivers of no
        // value and tie them across their own bracket.
        const NoteGroup* walked = &stavesNotes;
        if (std::ranges::any_of(stavesNotes, [](const auto& note) { return InTupletTime(*note); })) {
            inPlainTime.clear();
            std::ranges::copy_if(stavesNotes, std::back_inserter(inPlainTime),
                                 [](const auto& note) { return !InTupletTime(*note); });
            walked = &inPlainTime;
        }
        const NoteGroup& notes = *walked;
        NoteGroup group;
        WalkChords(notes, group, [this](NoteGroup& gathered, const Note& /*previous*/, const Note& next) {
            SplitGroupAt(gathered, next.GetTick());
        });
        // A limit of 0 cuts nothing: the last notes of a stave and track stay whole.
        SplitGroupAt(group, 0);
        m_madeByGroup.push_back(m_made.size());
    }
}

// A piece keeps its note's stave and track, and so its group. The list
// files an object after those of an equal key, so a piece comes after the
// notes of its key that were there before the split, and after the pieces
// of that key made before it.
std::optional<AutoLayout::NoteGroups> AutoLayout::GroupsWithPieces(NoteGroups groups) const
{
    if (m_madeByGroup.size() != groups.size()) return std::nullopt;
    if (!groups.empty() && m_made.size() != m_madeByGroup.back()) return std::nullopt;
    const auto key = [](const std::shared_ptr<Note>& note) { return note->GetKey(); };
    NoteGroup pieces;
    NoteGroup merged;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        pieces.clear();
        for (; begin < m_madeByGroup[i]; ++begin) {
            if (AsNote(static_cast<const IPersistable*>(m_made[begin].get())) != nullptr) {
                pieces.push_back(std::static_pointer_cast<Note>(m_made[begin]));
            }
        }
        if (pieces.empty()) continue;
        std::ranges::stable_sort(pieces, {}, key);
        merged.clear();
        merged.reserve(groups[i].size() + pieces.size());
        std::ranges::merge(groups[i], pieces, std::back_inserter(merged), {}, key, key);
        groups[i].swap(merged);
    }
    return groups;
}

void AutoLayout::SplitGroupAt(NoteGroup& group, Tick limit)
{
    bool lastTurn = false;
    while (!group.empty() && !lastTurn) {
        Tick shortest = std::numeric_limits<Tick>::max();
        for (const auto& note : group) shortest = std::min(shortest, note->GetDuration());
        NoteGroup work;
        work.swap(group);
        for (const auto& note : work) {
            std::int64_t cut = static_cast<std::int64_t>(note->GetTick()) + shortest;
            if (cut >= limit) {
                cut = limit;
                lastTurn = true;
            }
            if (auto piece = note->SplitAtBeat(static_cast<Tick>(cut), m_doubleDotted, m_useList, &m_made)) {
                group.push_back(std::move(piece));
            }
        }
    }
}

} // namespace qs
