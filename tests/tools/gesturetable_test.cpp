#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"
#include "testsupport/testscoreobject.h"

namespace qs {
namespace {

using test::TestScoreObject;

// Writes down which of its own mouse functions are called.
class MouseObject : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;

    void Start(const geom::Point<int>&, DisplayObjectType) override { calls.push_back("Start"); }
    void Drag(platform::Dc&, DragMode, const CursorPos&, DisplayObjectType) override { calls.push_back("Drag"); }
    void Finish(OutputDeviceType, const CursorPos&, NotePitch, const std::shared_ptr<IDisplayable>&) override
    {
        calls.push_back("Finish");
    }
    void LButtonDown(geom::Point<int>, DisplayObjectType) override { calls.push_back("LButtonDown"); }
    void LButtonDblClk(geom::Point<int>, DisplayObjectType) override { calls.push_back("LButtonDblClk"); }
    void RButtonDblClk(geom::Point<int>, DisplayObjectType) override { calls.push_back("RButtonDblClk"); }
    void EditProperties(geom::Point<int>, DisplayObjectType) override { calls.push_back("EditProperties"); }

    std::vector<std::string> calls;
};

class GestureTableTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<MouseObject> Object() { return MakeWithoutSong<MouseObject>(TestScoreObject::Place{}); }

    static void Every(const KindGestures& gestures, MusicObjectImpl& object)
    {
        test::RecordingDc dc;
        const CursorPos cursor;
        constexpr auto part = DisplayObjectType::Text;
        gestures.Start(object, {1, 2}, part);
        gestures.Drag(object, dc, DragMode{0}, cursor, part);
        gestures.Finish(object, OutputDeviceType::Screen, cursor, 30, nullptr);
        gestures.LButtonDown(object, {1, 2}, part);
        gestures.LButtonDblClk(object, {1, 2}, part);
        gestures.RButtonDblClk(object, {1, 2}, part);
        gestures.EditProperties(object, {1, 2}, part);
    }
};

TEST_F(GestureTableTest, AKindWithoutGesturesKeepsItsOwnMouseHandling)
{
    ASSERT_EQ(GestureTable::Get().Find(TestScoreObject::kClassNumber), nullptr);
    const auto object = Object();
    Every(GestureTable::Get().For(*object), *object);
    EXPECT_EQ(object->calls, (std::vector<std::string>{"Start", "Drag", "Finish", "LButtonDown", "LButtonDblClk",
                                                       "RButtonDblClk", "EditProperties"}));
}

TEST_F(GestureTableTest, AKindWithGesturesIsHandledByThemAndNotByItsScoreObject)
{
    const KindGestures gestures;
    GestureTable table;
    table.Add(TestScoreObject::kClassNumber, gestures);
    const auto object = Object();
    EXPECT_EQ(table.Find(*object), &gestures);
    EXPECT_EQ(&table.For(*object), &gestures);
    EXPECT_EQ(table.Find(TestScoreObject::kClassNumber + 1), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    Every(table.For(*object), *object);
    EXPECT_TRUE(object->calls.empty());
}

} // namespace
} // namespace qs
