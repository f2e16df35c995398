/*
 * Checks what happens to ties and beams when the notes they join are deleted, restored or
 * selected. The fixture joins quavers on one track and stave, and the song's extras list, which
 * holds the ties and beams, shows whether any has been left behind. Selection is checked both by
 * filter and by following the connections from one note.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/objects/beamwarning.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class NoteConnectors : public SongFixture {
protected:
    std::shared_ptr<Note> Quaver(Tick tick, NotePitch pitch = 30)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = stave, .track = track});
    }
    void Tie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
    {
        // The callback answers yes to any warning, so a warning cannot stop the tie. A failed
        // ASSERT leaves only this helper, and the test goes on.
        ASSERT_TRUE(from->AddTie(to, [](TieWarning) { return true; }));
    }
    void Beam(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
    {
        ASSERT_TRUE(from->AddBeam(to, true, [](BeamWarning) { return true; }));
    }
    void Delete(const std::shared_ptr<Note>& note) { song->DetachFromList(note, ShouldDelete::Yes); }
    bool Selected(const std::shared_ptr<ITieable>& object) const
    {
        // Ties, beams and notes all come in as ITieable; the cast crosses to the interface that
        // the select list works with.
        return song->GetSelectList().IsSelected(dynamic_cast<const ISelectable*>(object.get()));
    }

    std::shared_ptr<Track> track = AddTrack("Melody");
    std::shared_ptr<Stave> stave = AddStave("Upper", 1);
};

TEST_F(NoteConnectors, DeletingTheMiddleOfThreeTiedNotesTakesBothTies)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    const auto c = Quaver(240);
    Tie(a, b);
    Tie(b, c);
    // Opened after the ties are made, so the undo below takes back the deletion and leaves the
    // ties in place.
    song->StartNewOperation("Clear", 1);
    Delete(b);
    EXPECT_EQ(a->GetTieRight(), nullptr);
    EXPECT_EQ(c->GetTieLeft(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());

    song->Undo();
    EXPECT_NE(a->GetTieRight(), nullptr);
    // The same tie object must hang between b and c again, not one copy at each end.
    EXPECT_EQ(c->GetTieLeft(), b->GetTieRight());
    EXPECT_EQ(song->GetExtrasList().size(), 2U);
}

TEST_F(NoteConnectors, ABeamLeftWithOneNoteGoesAndOneWithTwoStays)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    Beam(a, b);
    Delete(b);
    EXPECT_EQ(a->GetBeam(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());

    const auto c = Quaver(480);
    const auto d = Quaver(600);
    const auto e = Quaver(720);
    Beam(c, d);
    // c already has a beam, so e joins it: one beam of three notes, which still has two once d is
    // gone.
    Beam(c, e);
    Delete(d);
    EXPECT_EQ(c->GetBeam(), e->GetBeam());
    EXPECT_EQ(song->GetExtrasList().size(), 1U);
}

TEST_F(NoteConnectors, TheFilterSelectsByEachOfItsTestsAndAnyMeansAny)
{
    const auto note = Quaver(240, 32);
    const auto elsewhere =
        AddNote({.tick = 240, .pitch = 32, .duration = 120, .stave = stave, .track = AddTrack("Bass")});
    SelectFilter filter{.lowTick = 0, .highTick = 480, .lowPitch = 30, .highPitch = 34, .track = track};
    note->SelectSpecial(filter);
    elsewhere->SelectSpecial(filter);
    EXPECT_TRUE(Selected(note));
    EXPECT_FALSE(Selected(elsewhere));

    song->DeselectAll();
    // Each change alone must rule the note out: its duration is 120, not 240, and its pitch 32
    // lies above 31. The duration and patch tests are lifted again before the next one is tried.
    filter.duration = 240;
    note->SelectSpecial(filter);
    filter.duration = 0;
    filter.patch = 5;
    note->SelectSpecial(filter);
    filter.patch = 0xFFFE;
    filter.highPitch = 31;
    note->SelectSpecial(filter);
    EXPECT_FALSE(Selected(note));
}

TEST_F(NoteConnectors, SelectingAttachedNotesTakesTheWholeTiedChainWithItsBeams)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    const auto c = Quaver(240);
    const auto beamed = Quaver(240, 34);
    Tie(a, b);
    Tie(b, c);
    Beam(c, beamed);
    // Starting from the far end, the walk crosses the beam to c and then follows the ties back
    // through b to a.
    beamed->SelectAttachedNotes();
    for (const auto& object : {a->GetTieRight(), b->GetTieRight(), c->GetBeam()}) EXPECT_TRUE(Selected(object));
    for (const auto& note : {a, b, c, beamed}) EXPECT_TRUE(Selected(note));
}

} // namespace
} // namespace qs::test
