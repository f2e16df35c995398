// Stem and tie sides, head flips in seconds, and which accidentals show.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/logger.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/chordwalk.h"
#include "qscore/autolayout/listwalk.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/base/kindcast.h"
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
    const auto clef = bl::KeySigUtils::ClefForTick(song.GetKeySigList(), tick, stave.get());
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return std::nullopt;
    }
    return kMiddleLinePitch + ViewOf(*stave).MidCOffset((*clef)->GetClefType(), tick);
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
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        ISelectable* entry = selected[i];
        if (auto* note = AsNote(entry)) {
            // A note on the middle line has its stem up.
            if (const auto middle = MiddleLinePitch(*song, note->GetStave(), note->GetTick())) {
                note->SetOrientation(note->GetPitch() <= *middle ? 1 : 0);
            }
        } else if (auto* tie = asTie(entry)) {
            const auto from = tie->GetTieFrom();
            if (!from) continue;
            if (const auto middle = MiddleLinePitch(*song, from->GetStave(), from->GetTick())) {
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

// An accidental shows the first time it occurs at its staff step in a bar,
// and again whenever it differs from the last one met there. The key
// signature is not consulted.
void AutoLayout::AutoAccidentals(const NoteGroups& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const auto& globals = song->GetGlobalList();
    for (const auto& notes : groups) {
        std::array<SharpOrFlat, kPitchTableSize> inBar{};
        Tick nextBar = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            ReadAhead(notes, i);
            const auto& note = notes[i];
            if (note->GetTick() >= nextBar) {
                inBar.fill(SharpOrFlat::None);
                const Bar bar =
                    TickToBar(globals, note->GetTick(), m_crotchet, m_defaultNumerator, m_defaultDenominator);
                nextBar = BarToTick(globals, bar + 1, m_crotchet, m_defaultNumerator, m_defaultDenominator);
            }
            if (!InPitchTable(note->GetPitch())) continue;
            auto& last = inBar[static_cast<std::size_t>(note->GetPitch())];
            const SharpOrFlat accidental = note->GetAccidental();
            if (accidental != SharpOrFlat::None) note->SetShowAccidental(last != accidental);
            last = accidental == SharpOrFlat::Natural ? SharpOrFlat::None : accidental;
        }
    }
}

} // namespace qs
