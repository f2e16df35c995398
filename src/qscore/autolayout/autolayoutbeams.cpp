// Beams over the selected notes of each beat, and the side each beam lies on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/logger.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/base/kindcast.h"
#include "qscore/base/listwalk.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

constexpr int kBeamAbove = 1;
constexpr int kBeamBelow = 0;

// The last tick of the beat the tick lies in, beats counted from its bar's start.
Tick LastTickOfBeat(const ObjectList& globals, Tick tick, Tick crotchet, int numerator, int denominator)
{
    const Bar bar = TickToBar(globals, tick, crotchet, numerator, denominator);
    const std::int64_t beat = TicksPerBeatAt(globals, tick, crotchet, denominator);
    std::int64_t boundary = BarToTick(globals, bar, crotchet, numerator, denominator);
    if (boundary <= tick) boundary += (tick - boundary) / beat * beat + beat;
    return static_cast<Tick>(boundary - 1);
}

} // namespace

// A group is a run of selected notes of one stave and track whose ticks lie
// in the beat of the group's first note. Rests are signs, not notes, so they
// never break a group; the notes of a chord fall into one group.
void AutoLayout::AutoBeams(const NoteGroups& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const auto& globals = song->GetGlobalList();
    for (const auto& notes : groups) {
        NoteGroup group;
        std::shared_ptr<Note> lastNote;
        // A flag beside the end rather than an optional: g++ warns that the
        // optional's value may be read uninitialised in optimised builds.
        Tick groupEnd{};
        bool groupOpen = false;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            ReadAhead(notes, i);
            const auto& note = notes[i];
            if (!groupOpen) {
                const Tick first = (lastNote ? lastNote : note)->GetTick();
                groupEnd = LastTickOfBeat(globals, first, m_crotchet, m_defaultNumerator, m_defaultDenominator);
                groupOpen = true;
            }
            if (note->GetTick() > groupEnd) {
                BeamNoteGroup(group);
                group.clear();
                groupOpen = false;
            }
            group.push_back(note);
            lastNote = note;
        }
        BeamNoteGroup(group);
    }
}

// Each note is joined to the one before it as AddBeam joins them, with the
// same warnings and undo copies; but a note that joins the beam being built
// waits to be filed in it with the rest of its run, so that the beam's notes
// are sorted once per run rather than once per note.
void AutoLayout::BeamNoteGroup(const NoteGroup& group)
{
    std::shared_ptr<Beam> current;
    std::vector<std::shared_ptr<ITieable>> unfiled;
    const auto fileUnfiled = [&current, &unfiled] {
        if (unfiled.empty()) return;
        current->AddNotes(unfiled);
        unfiled.clear();
    };
    const auto finish = [this](const std::shared_ptr<Beam>& beam) {
        beam->AutoBeam();
        UseMade(beam);
    };
    for (std::size_t i = 1; i < group.size(); ++i) {
        const auto& note = group[i];
        const auto& before = group[i - 1];
        if (current && !note->GetBeam() && before->GetBeam() == current) {
            if (note->JoinBeamUnfiled(before, m_beamWarning)) {
                unfiled.push_back(note);
                continue;
            }
        } else {
            // Every other join reads or changes the beams' notes: they are filed first.
            fileUnfiled();
            note->AddBeam(before, false, m_beamWarning);
        }
        auto beam = std::dynamic_pointer_cast<Beam>(note->GetBeam());
        if (current && beam != current) {
            fileUnfiled();
            finish(current);
        }
        current = std::move(beam);
    }
    fileUnfiled();
    if (current) finish(current);
}

// Each selected beam goes to the side of its notes where it stays nearer the
// middle line; a tie goes above. The clef is the one in force at the beam's
// first tied note, or at its first note when none is tied.
void AutoLayout::AutoBeamOrientation()
{
    const auto song = LockSong(m_song);
    if (!song) return;
    // Each stave's clefs are gathered once for the whole step; it files no sign.
    const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
    // The selected beams are gathered before any is changed, as a copy of
    // the selection would keep them; a copy of a whole song's selection, most
    // of it notes, cost fresh memory for every entry.
    std::vector<std::shared_ptr<Beam>> beams;
    {
        const auto& selected = song->GetSelectList().GetObjects();
        KindCast<Beam, ISelectable> asBeam;
        for (std::size_t i = 0; i < selected.size(); ++i) {
            ReadAhead(selected, i);
            const auto& entry = selected[i];
            // Notes are most of the selection and never beams.
            if (AsNote(entry.get())) continue;
            if (auto beam = asBeam(entry)) beams.push_back(std::move(beam));
        }
    }
    for (std::size_t i = 0; i < beams.size(); ++i) {
        ReadAhead(beams, i);
        Beam* beam = beams[i].get();
        auto anchor = beam->GetFirstTiedNote();
        if (!anchor) {
            const auto notes = beam->GetNotes();
            if (notes.empty()) continue;
            anchor = notes.front();
        }
        const auto middle = MiddleLinePitch(*song, beam->GetStave(), anchor->GetTick());
        if (!middle) continue;
        // The side the beam lies on is measured as it stands, the other as
        // the beam would lie there; only the chosen side is then set.
        const int side = beam->GetOrientation();
        const std::pair here{beam->GetLeftPitch(), beam->GetRightPitch()};
        const auto there = beam->AutoEnds(side == kBeamAbove ? kBeamBelow : kBeamAbove);
        const auto& [aboveEnds, belowEnds] = side == kBeamAbove ? std::pair{here, there} : std::pair{there, here};
        const int high = std::max(aboveEnds.first, aboveEnds.second);
        const int low = std::min(belowEnds.first, belowEnds.second);
        const int wanted = std::abs(high - *middle) > std::abs(low - *middle) ? kBeamBelow : kBeamAbove;
        if (side == wanted)
            beam->ReapplyOrientation();
        else
            beam->SetOrientation(wanted);
    }
}

} // namespace qs
