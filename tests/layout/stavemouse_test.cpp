/*
 * Plays mouse gestures on three staves of one line and checks their effect on the order of the
 * staves, the guides, the current position and the part opened for editing. A drag is a Start
 * followed by a Finish, which takes the distance from the cursor, and one Undo takes the whole
 * drag back. The part passed along matters: the same gesture can act on the whole stave and do
 * nothing on its title.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/idisplayable.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/fakeframewindow.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/kindcalls.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/stavesfixture.h"

namespace qs {
namespace {

using test::Gestures;

class StaveMouseTest : public test::StavesFixture {
protected:
    StaveMouseTest()
    {
        for (auto* stave : {&s0, &s1, &s2}) *stave = AddStave("S");
        line = AddLine(0, 960, 1000, s0, s2);
        // With s0 left at offset 0 the staves stand 480 apart, which is what the drag distances in
        // the tests are reckoned from.
        s1->SetScreenOffset(480);
        s2->SetScreenOffset(960);
    }

    // Drags the whole stave by dy and drops it, in an operation of its own.
    void DragBy(const std::shared_ptr<Stave>& stave, int dy, DisplayObjectType part = DisplayObjectType::Stave)
    {
        Gestures(*stave).Start(context, *stave, {}, part);
        Drop(stave, dy, part);
    }

    // Ends a drag without starting it, so that a test can look at the undo count in between. Both
    // points share their x, which makes the move purely vertical by dy.
    void Drop(const std::shared_ptr<Stave>& stave, int dy, DisplayObjectType part = DisplayObjectType::Stave)
    {
        CursorPos cursor;
        cursor.mouseDownPt = {1200, 2000};
        cursor.dragPt = {1200, 2000 + dy};
        Gestures(*stave).Finish(context, *stave, OutputDeviceType::Screen, cursor, 0,
                                DisplayObjectFactory::Create({}, {}, stave, part, line, -1));
    }

    int UndoRecords() const { return UndoManagerOf(context)->GetUndo().GetUndoCount(); }

    std::shared_ptr<Stave> s0, s1, s2;
    std::shared_ptr<Ruler> line;
};

TEST_F(StaveMouseTest, DroppingAStaveAboveAnotherReordersAndUndoRestoresTheOrder)
{
    // From 960 this takes s2 to 400, above s1 at 480 but still below s0 at 0, so it becomes number
    // 1.
    DragBy(s2, -560);
    EXPECT_EQ(song->GetStaves(), (StaveVector{s0, s2, s1}));
    EXPECT_EQ(s2->GetNumber(), 1);
    EXPECT_EQ(s2->GetScreenOffset(), 400);

    song->Undo();
    EXPECT_EQ(song->GetStaves(), (StaveVector{s0, s1, s2}));
    EXPECT_EQ(s2->GetNumber(), 2);
}

TEST_F(StaveMouseTest, DropsThatChangeNoOrderLeaveNoUndoCopy)
{
    // Start is called apart from Drop so that the count is taken after it and shows only what the
    // drop records.
    Gestures(*s1).Start(context, *s1, {}, DisplayObjectType::Stave);
    const int records = UndoRecords();
    // From 480 this goes to 580, still between s0 at 0 and s2 at 960.
    Drop(s1, 100);
    EXPECT_EQ(song->GetStaves(), (StaveVector{s0, s1, s2}));
    EXPECT_EQ(UndoRecords(), records);

    // Only the whole stave moves, and nothing while playing.
    DragBy(s2, -960, DisplayObjectType::StaveTitle);
    // The drag before this is refused for its part, the one after it for the playing state alone,
    // since it moves the whole stave.
    notifier.Notify(PlayerStatus::Playing);
    DragBy(s2, -960);
    EXPECT_EQ(song->GetStaves(), (StaveVector{s0, s1, s2}));
    EXPECT_EQ(s2->GetScreenOffset(), 960);
}

TEST_F(StaveMouseTest, DraggingTheWholeStaveShowsOnlyTheLevelGuideAtTheSnappedY)
{
    test::FakePageWindow page;
    context.Ports().SetPageWindow(&page);
    test::RecordingDc dc;
    CursorPos cursor;
    cursor.dragPt = {1210, 2013};
    cursor.pt = {1200, 2020};
    // The guide follows the y of pt, 2020, and not the 2013 of dragPt. The title and bar drags add
    // none, so one entry is expected.
    Gestures(*s1).Drag(context, *s1, dc, DragMode{0}, cursor, DisplayObjectType::Stave);
    Gestures(*s1).Drag(context, *s1, dc, DragMode{0}, cursor, DisplayObjectType::StaveTitle);
    Gestures(*s1).Drag(context, *s1, dc, DragMode{0}, cursor, DisplayObjectType::StaveBar);
    // The page window is local to this test, so the ports must let go of it before it is
    // destroyed.
    context.Ports().SetPageWindow(nullptr);
    EXPECT_EQ(page.guides, (std::vector<std::pair<char, int>>{{'h', 2020}}));
}

TEST_F(StaveMouseTest, ClickPutsTheCurrentPositionOnTheStave)
{
    PageViewState& state = context.Ports().GetStateFactory()->GetState();
    // The click may replace the stave only; tick, line and pitch must come through unchanged.
    state.current = ScoreCoord{480, line, s0, 31};
    Gestures(*s2).LButtonDown(context, *s2, {}, DisplayObjectType::Stave);
    EXPECT_EQ(state.current, (ScoreCoord{480, line, s2, 31}));
}

// Which dialog each part opens is the editors' list's (tests/editors).
TEST_F(StaveMouseTest, DoubleClickEditsThePartClicked)
{
    test::FakeFrameWindow frame;
    context.Ports().SetFrameWindow(&frame);
    Gestures(*s1).LButtonDblClk(context, *s1, {}, DisplayObjectType::Stave);
    Gestures(*s1).LButtonDblClk(context, *s1, {}, DisplayObjectType::StaveShortTitle);
    Gestures(*s1).LButtonDblClk(context, *s1, {}, DisplayObjectType::StaveBar);
    context.Ports().SetFrameWindow(nullptr);
    using Edited = std::pair<const MusicObjectImpl*, DisplayObjectType>;
    // The bar is edited like the other parts, although dragging it shows no guide.
    EXPECT_EQ(frame.editedParts, (std::vector<Edited>{{s1.get(), DisplayObjectType::Stave},
                                                      {s1.get(), DisplayObjectType::StaveShortTitle},
                                                      {s1.get(), DisplayObjectType::StaveBar}}));
}

} // namespace
} // namespace qs
