/*
 * Checks the gestures of curves and brackets that join two notes: ties, slurs and tuplets. A
 * double click flips the orientation as one undo step with a caption for the kind, and a locked
 * track stops the flip with a message. Dropping a tie's handle turns the pointer's distance into a
 * stored offset. The fixture fixes the page's measures and the places of both heads, so the
 * expected numbers can be worked out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using Head = PlacedScoreObject::Head;

// Two heads on a song's page, joined by a tie, slur or tuplet.
class TieGesturesTest : public SongFixture {
protected:
    TieGesturesTest()
    {
        // Fixed measures for the page: the offset expected from the handle's drop below depends on
        // such numbers, not on a default.
        context.PageGeometry().SetLineGap(20);
        context.PageGeometry().SetHeadWidth(30);
    }

    std::shared_ptr<PlacedScoreObject> Placed(Tick tick, std::optional<Head> head)
    {
        return PlacedScoreObject::Filed(*this, tick, head);
    }

    // Files a tie and links it from both heads, since adding it to the song does not set these
    // links here.
    std::shared_ptr<Tie> JoinTie(int orientation = 0)
    {
        auto tie = Add<Tie>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, orientation, 2, 2, 4);
        first->SetTieRight(tie);
        last->SetTieLeft(tie);
        return tie;
    }

    void DoubleClick(MusicObjectImpl& object, DisplayObjectType part)
    {
        GestureTable::Get().For(object).LButtonDblClk(context, object, {}, part);
    }

    // The heads stand 200 apart at the same height with stems up, 240 ticks from each other. They
    // are members initialised before the constructor body sets the page's measures.
    std::shared_ptr<PlacedScoreObject> first = Placed(0, Head{100, 200, 120, StemOrientation::Up});
    std::shared_ptr<PlacedScoreObject> last = Placed(240, Head{300, 200, 120, StemOrientation::Up});
};

TEST_F(TieGesturesTest, DoubleClickingATieFlipsAsOneStepEvenWhenTheTrackRefuses)
{
    const auto tie = JoinTie(1);
    DoubleClick(*tie, DisplayObjectType::Tie);
    EXPECT_EQ(tie->GetOrientation(), 0);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Flip Tie");
    song->Undo();
    EXPECT_EQ(tie->GetOrientation(), 1);

    // The tie goes onto a track of its own, which is then locked, so the next double click meets a
    // track that refuses edits.
    auto locked = AddTrack("Locked");
    tie->SetTrack(locked);
    locked->SetEditable(false);
    // Cleared so that the single message counted below is the one from the refusal.
    announced.clear();
    DoubleClick(*tie, DisplayObjectType::Tie);
    // The undo had brought the orientation back to 1, so 1 here means that no flip took place.
    EXPECT_EQ(tie->GetOrientation(), 1);
    EXPECT_EQ(announced.size(), 1U);
}

TEST_F(TieGesturesTest, DroppingATieHandleMovesItByThePointersWayAndStoresTheShape)
{
    const auto tie = JoinTie();
    // The handle is put exactly where the curve starts on screen, so the pointer's distance from
    // it is the whole move: 30 across and 0 down.
    const auto start = *CurvePlacement(test::InputOf(*tie), OutputDeviceType::Screen).Start(*tie);
    const auto handle =
        DisplayObjectFactory::Create(start, {start, start}, tie, DisplayObjectType::TieLeft, nullptr, -1);
    // The cursor gets a drag point but no score place, as a handle's move is read from the pointer
    // alone.
    CursorPos cursor;
    cursor.dragPt = {start.x + 30, start.y};
    // The test opens the step that the drop's change falls into, so one Undo returns the offset to
    // 0.
    song->StartNewOperation("Edit Tie", 1);
    GestureTable::Get().For(*tie).Finish(context, *tie, OutputDeviceType::Screen, cursor, 0, handle);
    // The 30 across is stored as 15, while the gap keeps its 2 because the pointer did not move
    // down.
    EXPECT_EQ(tie->GetStartHorizOffset(), 15);
    EXPECT_EQ(tie->GetStartGap(), 2);
    song->Undo();
    EXPECT_EQ(tie->GetStartHorizOffset(), 0);
}

TEST_F(TieGesturesTest, DoubleClickingASlurFlipsAsOneStepAndTwiceRestores)
{
    const auto slur = Add<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, 1, 2, 3, 20);
    // A slur is clicked with the same part type as a tie; the caption below shows that the kind is
    // still told apart.
    DoubleClick(*slur, DisplayObjectType::Tie);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Flip Slur");
    EXPECT_EQ(slur->GetOrientation(), 0);
    DoubleClick(*slur, DisplayObjectType::Tie);
    EXPECT_EQ(slur->GetOrientation(), 1);

    // Two double clicks made two steps, and one Undo takes back only the second: 1 to 0 to 1, then
    // 0 again.
    song->Undo();
    EXPECT_EQ(slur->GetOrientation(), 0);
}

TEST_F(TieGesturesTest, DoubleClickingATupletFlipsAsOneStep)
{
    // Neither a track nor a stave is given, and the flip still goes through.
    const auto tuplet = Add<Triplet>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, SharpOrFlat::None,
                                     MusicObjectFlags{}, 1, 15, 15, 20, 3);
    DoubleClick(*tuplet, DisplayObjectType::Triplet);
    EXPECT_EQ(tuplet->GetOrientation(), 0);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Flip Triplet");
}

} // namespace
} // namespace qs::test
