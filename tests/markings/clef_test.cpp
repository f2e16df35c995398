/*
 * Checks how a clef is retyped, dragged, resized, edited by double click and measured. The tests
 * act on the clef itself or send gestures through Gestures with the fixture's context, then read
 * back the clef, the key signature list, the refresh record and the page rebuild flag. Setter
 * tests that count or undo steps open an operation on the song first, since undo copies are
 * counted per operation.
 */
#include <gtest/gtest.h>

#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class ClefTest : public MarkingsFixture {
protected:
    std::shared_ptr<Clef> FirstClef() const
    {
        // Takes the front entry of the key signature list, so the list must not be empty, and the
        // cast gives null when that entry is another kind of sign. The tests call it before they
        // file further signs on the stave.
        return std::dynamic_pointer_cast<Clef>(song->GetKeySigList().begin()->second);
    }
};

TEST_F(ClefTest, SettingTheSameTypeRecordsNothing)
{
    auto clef = AddClef(stave, 480, ClefType::Bass);
    song->StartNewOperation("Edit Stave", 1);
    const int before = UndoCount();
    refreshed.clear();

    clef->SetClefType(ClefType::Bass);
    EXPECT_EQ(UndoCount(), before);

    // Bass to Alto takes the undo copy; Alto to Tenor falls in the same operation and adds none,
    // so the count rises by one, not two.
    clef->SetClefType(ClefType::Alto);
    clef->SetClefType(ClefType::Tenor);
    EXPECT_EQ(clef->GetClefType(), ClefType::Tenor);
    EXPECT_EQ(UndoCount(), before + 1) << "one undo copy per operation";
    EXPECT_TRUE(refreshed.empty()) << "the caller lays the page out again";
}

TEST_F(ClefTest, MoveGoesToTheDropAndUndoPutsItBack)
{
    auto lower = AddStave("Lower", 2);
    // A stave needs a clef at tick 0 before ClefForTick answers for it at all, so the target stave
    // gets one before the lookup at 960.
    AddClef(lower, 0, ClefType::Bass);
    auto clef = AddClef(stave, 480, ClefType::Alto);

    Gestures(*clef).Start(context, *clef, {}, DisplayObjectType::Clef);
    Gestures(*clef).Finish(context, *clef, OutputDeviceType::Screen, DropAt(960, lower), 0, nullptr);
    EXPECT_EQ(clef->GetTick(), 960);
    EXPECT_EQ(clef->GetStave(), lower);
    EXPECT_TRUE(PageRebuildAsked());
    EXPECT_EQ(bl::KeySigUtils::ClefForTick(song->GetKeySigList(), 960, lower.get()).value(), clef)
        << "filed again under its new key";

    song->Undo();
    EXPECT_EQ(clef->GetTick(), 480);
    EXPECT_EQ(clef->GetStave(), stave);
    EXPECT_EQ(bl::KeySigUtils::ClefForTick(song->GetKeySigList(), 480, stave.get()).value(), clef);
}

TEST_F(ClefTest, StavesFirstClefStaysAtTickZeroOnItsStave)
{
    auto lower = AddStave("Lower", 2);
    auto first = FirstClef();

    // Either drop would leave the stave with no clef at tick 0, the first by changing the tick and
    // the second by changing the stave, so both leave the clef where it was.
    Gestures(*first).Finish(context, *first, OutputDeviceType::Screen, DropAt(480, stave), 0, nullptr);
    Gestures(*first).Finish(context, *first, OutputDeviceType::Screen, DropAt(0, lower), 0, nullptr);
    EXPECT_EQ(first->GetTick(), 0);
    EXPECT_EQ(first->GetStave(), stave);
    EXPECT_TRUE(bl::KeySigUtils::ClefForTick(song->GetKeySigList(), 0, stave.get()).has_value());

    // A second clef at tick 0 can take over, so the first may then go.
    AddClef(stave, 0, ClefType::Bass);
    Gestures(*first).Finish(context, *first, OutputDeviceType::Screen, DropAt(480, stave), 0, nullptr);
    EXPECT_EQ(first->GetTick(), 480);
}

TEST_F(ClefTest, DialogSizeIsKeptInRangeAndUndone)
{
    auto clef = FirstClef();
    song->StartNewOperation("Edit Clef", 1);
    // 500 and 1 lie beyond the two limits and are stored as the nearest limit. Both calls belong
    // to one operation, so a single Undo goes back past both to 100.
    clef->SetScalePercent(500);
    EXPECT_EQ(clef->GetScalePercent(), Clef::kMaxScalePercent);
    clef->SetScalePercent(1);
    EXPECT_EQ(clef->GetScalePercent(), Clef::kMinScalePercent);
    EXPECT_FALSE(refreshed.empty());

    song->Undo();
    EXPECT_EQ(clef->GetScalePercent(), 100);
}

TEST_F(ClefTest, DoubleClickRunsTheDialogAndRebuildsThePageWhenConfirmed)
{
    auto clef = FirstClef();
    frame.editorAnswer = false;
    Gestures(*clef).LButtonDblClk(context, *clef, {}, DisplayObjectType::Clef);
    EXPECT_EQ(frame.editorRuns, 1);
    EXPECT_FALSE(PageRebuildAsked());

    frame.editorAnswer = true;
    Gestures(*clef).EditProperties(context, *clef, {}, DisplayObjectType::Clef);
    EXPECT_TRUE(PageRebuildAsked());

    SetPlaying(true);
    // Playback blocks the double click: the count stays at 2, one run from the first double click
    // and one from EditProperties.
    Gestures(*clef).LButtonDblClk(context, *clef, {}, DisplayObjectType::Clef);
    EXPECT_EQ(frame.editorRuns, 2);
}

TEST_F(ClefTest, ExtentsAreFourLineGapsEachWay)
{
    static_assert(kLineGap == 40);
    // Four gaps of 40 make 160, used for the reach above, the reach below and the width to the
    // right of the origin.
    EXPECT_EQ(test::ExtentsOf(*FirstClef()), (geom::Rect<int>{0, -160, 160, 160}));
}

} // namespace
} // namespace qs::test
