#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/error.h"
#include "qscleancore/symbolindex.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/autolayoutrun.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/sharporflat.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {

// A rest as a test states it: tick, sign, staff position.
using RestAt = std::tuple<Tick, SymbolIndex, NotePitch>;

// A treble stave and a track of the kit's shown song, notes placed on them
// and selected, and the automatic layout run over the selection with chosen
// options, its progress texts and beam warnings recorded.
class AutoLayoutFixture : public MarkingsFixture {
protected:
    AutoLayoutFixture() : names(kDefaultCrotchetDuration, "qsw") { track = AddTrack("Piano"); }

    // Every step off; a test turns on the ones it looks at.
    static dlg::AutoLayoutArgs NoSteps();

    std::shared_ptr<Note> Selected(Tick tick, NotePitch pitch, Tick duration = 240,
                                   SharpOrFlat accidental = SharpOrFlat::None);
    std::shared_ptr<Note> Unselected(Tick tick, NotePitch pitch, Tick duration = 240,
                                     SharpOrFlat accidental = SharpOrFlat::None);
    void Select(const std::shared_ptr<ISelectable>& object) { song->GetSelectList().AddObject(object); }
    bool IsSelected(const std::shared_ptr<ISelectable>& object) const
    {
        return song->GetSelectList().IsSelected(object);
    }
    // A note or beam of the kit.
    template <typename Kind>
    void Select(const std::shared_ptr<Kind>& object)
    {
        Select(SelectableOf(object));
    }
    template <typename Kind>
    bool IsSelected(const std::shared_ptr<Kind>& object) const
    {
        return IsSelected(SelectableOf(object));
    }
    static bool Tie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to);
    static bool Slur(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to);
    // A tuplet of three from one note to the other.
    static bool Tuplet(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to);
    // A tie or slur as the page reads it; null for none.
    static const ITieView* CurveOf(const std::shared_ptr<ITieable>& curve);
    // 1: the curve lies above the notes.
    static void SetCurveOrientation(const std::shared_ptr<ITieable>& curve, int orientation);

    std::expected<void, Error> Run(const dlg::AutoLayoutArgs& args, Tick crotchet = kDefaultCrotchetDuration,
                                   int numerator = 4, int denominator = 4);

    // The notes of the note list, in its order, as (tick, pitch, duration).
    std::vector<std::tuple<Tick, NotePitch, Tick>> Notes() const;
    // Every object of the note list and then of the other list, in list
    // order, as its key and all it writes of itself (links as ids): a song
    // given back exactly reads the same.
    std::vector<std::string> Snapshot() const;
    // The song as the song file holds it.
    std::vector<std::uint8_t> SongBytes();
    // Undo gives back the song before the run, Redo the song after it, and
    // Undo again the song before.
    void ExpectUndoAndRedoGiveBack(const std::vector<std::string>& before, const std::vector<std::string>& after);
    std::vector<std::shared_ptr<ISelectable>> RestObjects() const;
    std::vector<RestAt> Rests() const;
    // The beams that join notes, by their first note's tick.
    std::vector<std::shared_ptr<Beam>> Beams() const;
    static std::vector<Tick> NoteTicksOf(const std::shared_ptr<Beam>& beam);
    static int OrientationOf(const std::shared_ptr<Beam>& beam);
    // Its left and right end's pitch.
    static std::pair<int, int> EndPitchesOf(const std::shared_ptr<Beam>& beam);

    NoteValueNames names;
    std::shared_ptr<Track> track;
    dlg::AutoLayoutArgs options;
    std::shared_ptr<AutoLayout> engine;
    std::vector<std::string> progress;
    std::vector<BeamWarning> beamWarnings;
};

} // namespace qs::test
