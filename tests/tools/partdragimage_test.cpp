#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/tools/partdragimage.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"
#include "testsupport/testscoreobject.h"

namespace qs {
namespace {

using test::TestScoreObject;

// Writes down the drag steps its kind's (legacy) gestures hand it.
class DraggedObject : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;
    void Drag(platform::Dc&, DragMode, const CursorPos&, DisplayObjectType part) override { drags.push_back(part); }

    std::vector<DisplayObjectType> drags;
};

class PartDragImage : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<IDisplayable> Part(DisplayObjectType type)
    {
        return DisplayObjectFactory::Create({100, 200}, {80, 180, 120, 220}, object, type, nullptr, 480);
    }

    std::shared_ptr<DraggedObject> object = MakeWithoutSong<DraggedObject>(TestScoreObject::Place{});
};

TEST_F(PartDragImage, APlainPartsImageIsItsKindsDragStepOnlyForAValidPlace)
{
    const auto part = Part(DisplayObjectType::Text);
    test::RecordingDc dc;
    CursorPos cursor;
    DragPartImage(dc, *part, cursor, DisplayObjectType::Text);
    EXPECT_TRUE(object->drags.empty());
    cursor.coord.isValid = true;
    DragPartImage(dc, *part, cursor, DisplayObjectType::Text);
    EXPECT_EQ(object->drags, (std::vector<DisplayObjectType>{DisplayObjectType::Text}));
}

TEST_F(PartDragImage, APartThatDrawsItsOwnImageIsNotHandedToTheKind)
{
    const auto part = Part(DisplayObjectType::Clef);
    ASSERT_TRUE(part->Drawable()->HasOwnDragImage());
    test::RecordingDc dc;
    CursorPos cursor;
    cursor.coord.isValid = true;
    DragPartImage(dc, *part, cursor, DisplayObjectType::Clef);
    EXPECT_TRUE(object->drags.empty());
}

} // namespace
} // namespace qs
