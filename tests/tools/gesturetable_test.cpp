/*
 * Checks how a gesture table picks the handler for an object: by its class number, with plain
 * gestures standing in for a kind that has none registered. One helper sends all seven gestures to
 * whichever handler was found. The outcome is then read from two places, the guides shown on a
 * fake page window and the calls noted by a recording handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/context/iwindowports.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/testscoreobject.h"

namespace qs {
namespace {

using test::TestScoreObject;

// Writes down which gestures are called.
class CountingGestures final : public KindGestures {
public:
    void Start(IQSContext&, MusicObjectImpl&, const geom::Point<int>&, DisplayObjectType) const override
    {
        calls.push_back("Start");
    }
    void Drag(IQSContext&, IMusicObjectView&, platform::Dc&, DragMode, const CursorPos&,
              DisplayObjectType) const override
    {
        calls.push_back("Drag");
    }
    void Finish(IQSContext&, MusicObjectImpl&, OutputDeviceType, const CursorPos&, NotePitch,
                const std::shared_ptr<IDisplayable>&) const override
    {
        calls.push_back("Finish");
    }
    void LButtonDown(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const override
    {
        calls.push_back("LButtonDown");
    }
    void LButtonDblClk(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const override
    {
        calls.push_back("LButtonDblClk");
    }
    void RButtonDblClk(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const override
    {
        calls.push_back("RButtonDblClk");
    }
    void EditProperties(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const override
    {
        calls.push_back("EditProperties");
    }

    // Mutable because the gestures are const methods, and the tests hold the handler as a const
    // object.
    mutable std::vector<std::string> calls;
};

class GestureTableTest : public ::testing::Test, public test::SongKit {
protected:
    GestureTableTest() { context.Ports().SetPageWindow(&page); }
    // The page is a member and is destroyed before the base that owns the context, so the context
    // must let go of it here.
    ~GestureTableTest() override { context.Ports().SetPageWindow(nullptr); }

    std::shared_ptr<TestScoreObject> Object() { return MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{}); }

    // Sends each gesture once, in the order that the recorded calls are later compared with. The
    // drag point has different coordinates, so swapped guides would show.
    void Every(const KindGestures& gestures, MusicObjectImpl& object)
    {
        test::RecordingDc dc;
        CursorPos cursor;
        cursor.dragPt = {30, 40};
        constexpr auto part = DisplayObjectType::Text;
        gestures.Start(context, object, {1, 2}, part);
        gestures.Drag(context, object, dc, DragMode{0}, cursor, part);
        gestures.Finish(context, object, OutputDeviceType::Screen, cursor, 30, nullptr);
        gestures.LButtonDown(context, object, {1, 2}, part);
        gestures.LButtonDblClk(context, object, {1, 2}, part);
        gestures.RButtonDblClk(context, object, {1, 2}, part);
        gestures.EditProperties(context, object, {1, 2}, part);
    }

    test::FakePageWindow page;
};

// A kind without gestures of its own only shows the page's guides through
// the cursor while it is dragged.
TEST_F(GestureTableTest, AKindWithoutGesturesIsHandledByThePlainOnes)
{
    // The fallback can be tested only while this kind has no entry. Find answers null for such a
    // kind, whereas For still returns a handler.
    ASSERT_EQ(GestureTable::Get().Find(TestScoreObject::kClassNumber), nullptr);
    const auto object = Object();
    const KindGestures& plain = GestureTable::Get().For(*object);
    // Compares the exact dynamic type, since a derived handler could also be bound to this
    // reference.
    EXPECT_EQ(typeid(plain), typeid(KindGestures));
    Every(plain, *object);
    // The seven gestures leave one pair of guides: the horizontal one at the drag point's y of 40,
    // the vertical one at its x of 30.
    EXPECT_EQ(page.guides, (std::vector<std::pair<char, int>>{{'h', 40}, {'v', 30}}));
}

TEST_F(GestureTableTest, AKindWithGesturesIsHandledByThem)
{
    // The table gives back this very object and not a copy, so it is declared first and outlives
    // the table. A local table also keeps the shared one unchanged for other tests.
    const CountingGestures gestures;
    GestureTable table;
    table.Add(TestScoreObject::kClassNumber, gestures);
    const auto object = Object();
    EXPECT_EQ(table.Find(*object), &gestures);
    EXPECT_EQ(&table.For(*object), &gestures);
    // Numbers next to the registered one and below zero are answered with null.
    EXPECT_EQ(table.Find(TestScoreObject::kClassNumber + 1), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    Every(table.For(*object), *object);
    EXPECT_EQ(gestures.calls, (std::vector<std::string>{"Start", "Drag", "Finish", "LButtonDown", "LButtonDblClk",
                                                        "RButtonDblClk", "EditProperties"}));
    // The recording Drag replaces the plain one entirely, so no guides appear.
    EXPECT_TRUE(page.guides.empty());
}

} // namespace
} // namespace qs
