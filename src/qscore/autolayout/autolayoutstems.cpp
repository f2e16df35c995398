// Stem and tie sides, head flips in seconds, and which accidentals show.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/logger.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/chordwalk.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/autolayout/showninbar.h"
#include "qscore/base/addresstable.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/base/kindcast.h"
#include "qscore/base/listwalk.h"
#include "qscore/base/middleline.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

// The head and accidental rules keep one entry per pitch.
constexpr int kPitchTableSize = 256;

bool InPitchTable(NotePitch pitch) { return pitch >= 0 && pitch < kPitchTableSize; }

} // namespace

std::optional<NotePitch> AutoLayout::MiddleLinePitch(const ISong& song, const std::shared_ptr<Stave>& stave, Tick tick)
{
    if (!stave) {
        QS_LOG(error) << "no stave to find the clef for tick " << tick;
        return std::nullopt;
    }
    // The clef's type is read where the lookup keeps it: the clef object
    // itself is not needed, and finding it cost more than the rest.
    const auto clef = bl::StaveSignLookups::ClefTypeInForce(song.GetKeySigList(), tick, stave.get());
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return std::nullopt;
    }
    return kMiddleLinePitch + ViewOf(*stave).MidCOffset(*clef, tick);
}

void AutoLayout::AutoOrientation()
{
    const auto song = LockSong(m_song);
    if (!song) return;
    // Each stave's clefs are gathered once for the whole step; it files no sign.
    const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
    // The walk is over a copy, as a change may reach the selection. The
    // step takes no object out of the song, so a copy of the addresses keeps
    // them good: a copy of the entries cost a whole song's selection in fresh
    // memory, and two atomic counts for each entry.
    std::vector<ISelectable*> selected;
    {
        const auto& selection = song->GetSelectList().GetObjects();
        selected.reserve(selection.size());
        for (const auto& entry : selection) selected.push_back(entry.get());
    }
    KindCast<Tie, ISelectable> asTie;
    // The notes of a chord share their stave and tick: its middle line is found once for them.
    std::pair<const Stave*, Tick> lastPlace{nullptr, 0};
    std::optional<NotePitch> lastMiddle;
    const auto middleOf = [&](const std::shared_ptr<Stave>& stave, Tick tick) {
        if (!lastMiddle || stave.get() != lastPlace.first || tick != lastPlace.second) {
            lastMiddle = MiddleLinePitch(*song, stave, tick);
            lastPlace = {stave.get(), tick};
        }
        return lastMiddle;
    };
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        ISelectable* entry = selected[i];
        if (auto* note = AsNote(entry)) {
            // A note on the middle line has its stem up.
            if (const auto middle = middleOf(note->GetStave(), note->GetTick())) {
                note->SetOrientation(note->GetPitch() <= *middle ? 1 : 0);
            }
        } else if (auto* tie = asTie(entry)) {
            const auto from = tie->GetTieFrom();
            if (!from) continue;
            if (const auto middle = middleOf(from->GetStave(), from->GetTick())) {
                tie->SetOrientation(from->GetPitch() > *middle ? 1 : 0);
            }
        }
    }
}

void AutoLayout::AutoHeadFlip(const NoteGroups& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    for (const auto& notes : groups) {
        NoteGroup chord;
        WalkChords(notes, chord, [this](NoteGroup& gathered, const Note& /*previous*/, const Note& /*next*/) {
            FlipSecondsInChord(gathered);
        });
        FlipSecondsInChord(chord);
    }
}

// Going up a run of notes a step apart, the heads alternate: the lowest in
// place, the next flipped, and so on. Notes at one pitch share a mark.
void AutoLayout::FlipSecondsInChord(NoteGroup& chord)
{
    std::array<std::uint8_t, kPitchTableSize> marks{};
    for (const auto& note : chord) {
        if (InPitchTable(note->GetPitch())) marks[static_cast<std::size_t>(note->GetPitch())] = 1;
    }
    for (std::size_t i = 1; i < marks.size(); ++i) {
        if (marks[i] != 0 && marks[i - 1] == 1) marks[i] = 2;
    }
    for (const auto& note : chord) {
        if (InPitchTable(note->GetPitch()))
            note->SetHeadFlipped(marks[static_cast<std::size_t>(note->GetPitch())] == 2);
    }
    chord.clear();
}

namespace {

// The notes of the bar's ticks on each of the staves, each stave's in the
// order of their ticks, those of one tick in the list's order. The bar's
// stretch of the list is walked once for all of them.
void NotesOfBar(const ObjectList& notes, Tick from, Tick to, const std::vector<const Stave*>& staves,
                std::vector<std::vector<Note*>>& into)
{
    into.resize(staves.size());
    for (auto& onStave : into) onStave.clear();
    if (to <= from) return;
    const auto [first, last] = EntriesForTicks(notes, from, to - 1);
    WalkReadingAhead(first, last, [&](const ObjectList::value_type& entry) {
        const Note* note = AsNote(static_cast<const IPersistable*>(entry.second.get()));
        if (note == nullptr || note->GetTick() < from || note->GetTick() >= to) return;
        const auto stave = std::ranges::find(staves, note->GetStave().get());
        if (stave != staves.end())
            into[static_cast<std::size_t>(stave - staves.begin())].push_back(
                std::static_pointer_cast<Note>(entry.second).get());
    });
    // The list mostly has them in tick order already.
    const auto tick = [](const Note* note) { return note->GetTick(); };
    for (auto& onStave : into) {
        if (!std::ranges::is_sorted(onStave, {}, tick)) std::ranges::stable_sort(onStave, {}, tick);
    }
}

// A selected note shows its sign where a reader needs it; every note then
// leaves the step what a reader takes on from it.
void ShowAccidentalIfNeeded(Note& note, const AddressTable<Note, bool>& selected, ShownInBar& shown)
{
    const NotePitch pitch = note.GetPitch();
    if (!InPitchTable(pitch)) return;
    const SharpOrFlat accidental = note.GetAccidental();
    if (accidental != SharpOrFlat::None && selected.Find(&note) != nullptr)
        note.SetShowAccidental(shown.Needs(pitch, accidental));
    // A sign not shown leaves the reader with what the step carried.
    if (accidental == SharpOrFlat::None || note.GetShowAccidental()) shown.Write(pitch, note.GetTick(), accidental);
}

} // namespace

// An accidental shows the first time it occurs at its staff step in a bar,
// and again whenever it differs from the last one a reader of the stave met
// there. The bar is read on the whole stave, the notes of every track and
// the unselected ones as they show, since the page draws them together and
// the reader takes an accidental on from any of them; only the selected
// notes' signs change. The key signature is not consulted.
void AutoLayout::AutoAccidentals(const NoteGroups& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const auto& globals = song->GetGlobalList();
    const auto barOf = [&](Tick tick) {
        return TickToBar(globals, tick, m_crotchet, m_defaultNumerator, m_defaultDenominator);
    };
    const auto barStart = [&](Bar bar) {
        return BarToTick(globals, bar, m_crotchet, m_defaultNumerator, m_defaultDenominator);
    };
    // Only a note with a sign of its own is asked after: the notes are filed
    // in one open-addressed table, each some notes after its slot is asked
    // for, rather than sorted, and a node-based set cost a node for each.
    AddressTable<Note, bool> selected;
    std::size_t count = 0;
    for (const auto& notes : groups) count += notes.size();
    selected.Reserve(count);
    // The bars that hold a selected note, with the staves they hold one on.
    std::vector<std::pair<Bar, const Stave*>> bars;
    for (const auto& notes : groups) {
        Tick nextBar = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            ReadAhead(notes, i);
            if (i + kReadAhead < notes.size()) selected.Prefetch(notes[i + kReadAhead].get());
            const auto& note = notes[i];
            selected.Add(note.get(), true);
            if (note->GetTick() < nextBar) continue;
            const Bar bar = barOf(note->GetTick());
            bars.emplace_back(bar, note->GetStave().get());
            nextBar = barStart(bar + 1);
        }
    }
    std::ranges::sort(bars);
    bars.erase(std::ranges::unique(bars).begin(), bars.end());
    ShownInBar shown;
    std::vector<const Stave*> staves;
    std::vector<std::vector<Note*>> notes;
    for (auto next = bars.begin(); next != bars.end();) {
        const Bar bar = next->first;
        staves.clear();
        for (; next != bars.end() && next->first == bar; ++next) staves.push_back(next->second);
        NotesOfBar(song->GetNoteList(), barStart(bar), barStart(bar + 1), staves, notes);
        for (const auto& onStave : notes) {
            shown.Clear();
            for (Note* note : onStave) ShowAccidentalIfNeeded(*note, selected, shown);
        }
    }
}

} // namespace qs
