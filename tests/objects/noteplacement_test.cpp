/*
 * Checks what happens to a slur between two notes when one of them is moved. The fixture files a
 * slur and links it from both notes, and Slurred and Unslurred look at the two links and the
 * song's extras together, so a half-removed slur satisfies neither. Tests then move a note by
 * tick, or by tick, pitch and stave at once, under differing selection and track locking.
 */
#include <gtest/gtest.h>

#include <memory>

#include "placementfixture.h"
#include "qscore/base/cursorpos.h"
#include "qscore/markings/slur.h"
#include "qscore/song/iselectlist.h"

namespace qs::test {
namespace {

class NotePlacement : public PlacementFixture {
protected:
    // The notes have default initialisers, so they exist before this body runs and the slur can be
    // built from them. Filing the slur does not link it, hence the two setters.
    NotePlacement()
    {
        slur = Make<Slur>(std::weak_ptr<Track>{}, stave, first, last, 1, 2, 3, 20);
        song->AddToList(slur);
        first->SetSlurRight(slur);
        last->SetSlurLeft(slur);
    }

    bool Slurred() const
    {
        return first->GetSlurRight() == slur && last->GetSlurLeft() == slur && song->GetExtrasList().size() == 1;
    }
    bool Unslurred() const { return !first->GetSlurRight() && !last->GetSlurLeft() && song->GetExtrasList().empty(); }

    std::shared_ptr<Note> first = AddNote(480, 30);
    std::shared_ptr<Note> last = AddNote(960, 32);
    std::shared_ptr<Slur> slur;
};

TEST_F(NotePlacement, AConnectorThatWouldRunBackwardsLetsGoOfBothNotesAndUndoBringsItBack)
{
    song->StartNewOperation("Move", 1);
    // Landing on the first note's own tick, 480, already counts as running backwards: the slur
    // needs a length above zero.
    last->SetBeatAndFixTiesAndBeams(480);
    EXPECT_EQ(last->GetTick(), 480);
    EXPECT_TRUE(Unslurred());

    song->Undo();
    EXPECT_EQ(last->GetTick(), 960);
    EXPECT_TRUE(Slurred());
}

TEST_F(NotePlacement, AConnectorStaysWhileItRunsForwardOrItsOtherEndMovesToo)
{
    first->SetBeatAndFixTiesAndBeams(720);
    EXPECT_TRUE(Slurred());

    // Both selected: the moves may come in either order.
    song->GetSelectList().AddObject(first);
    song->GetSelectList().AddObject(last);
    // For a moment the first note, at 1440, lies beyond the last at 960. The slur survives because
    // its other end is selected too and is expected to follow.
    first->SetBeatAndFixTiesAndBeams(1440);
    last->SetBeatAndFixTiesAndBeams(1920);
    EXPECT_TRUE(Slurred());
}

// The note on the locked track cannot let go of it: dropping the connector
// would leave that note linked to a connector the song no longer has.
TEST_F(NotePlacement, AConnectorToANoteOnALockedTrackStaysSinceThatNoteCannotLetGo)
{
    auto locked = AddTrack("Locked");
    // The note joins the track while that is still editable; the lock comes afterwards.
    first->SetTrack(locked);
    locked->SetEditable(false);
    last->SetBeatAndFixTiesAndBeams(0);
    EXPECT_TRUE(Slurred());
}

TEST_F(NotePlacement, MoveByChangesPitchStaveAndTickTogether)
{
    const auto lower = AddStave("Lower", 2);
    // 480 + 240 = 720 is still before the last note at 960, so the slur stays even though its ends
    // now stand on different staves.
    first->MoveBy({240, -2, lower});
    EXPECT_EQ(first->GetTick(), 720);
    EXPECT_EQ(first->GetPitch(), 28);
    EXPECT_EQ(first->GetStave(), lower);
    EXPECT_TRUE(Slurred());
}

} // namespace
} // namespace qs::test
