#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayclef.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/tools/partdragimage.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

// The test's kind has no gestures of its own: its drag step draws the page's
// guides through the cursor, which the fake page window writes down.
class PartDragImage : public ::testing::Test, public test::SongKit {
protected:
    PartDragImage() { context.Ports().SetPageWindow(&page); }
    ~PartDragImage() override { context.Ports().SetPageWindow(nullptr); }

    std::shared_ptr<IDisplayable> Part(DisplayObjectType type)
    {
        return DisplayObjectFactory::Create({100, 200}, {80, 180, 120, 220}, object, type, nullptr, 480);
    }

    std::shared_ptr<IMusicObjectView> object = MakeObjectViewWithoutSong();
    test::FakePageWindow page;
};

TEST_F(PartDragImage, APlainPartsImageIsItsKindsDragStepOnlyForAValidPlace)
{
    const auto part = Part(DisplayObjectType::Text);
    test::RecordingDc dc;
    CursorPos cursor;
    cursor.dragPt = {30, 40};
    DragPartImage(context, dc, *part, cursor, DisplayObjectType::Text);
    EXPECT_TRUE(page.guides.empty());
    cursor.coord.isValid = true;
    DragPartImage(context, dc, *part, cursor, DisplayObjectType::Text);
    EXPECT_EQ(page.guides, (std::vector<std::pair<char, int>>{{'h', 40}, {'v', 30}}));
}

TEST_F(PartDragImage, APartThatDrawsItsOwnImageIsNotHandedToTheKind)
{
    // A clef's part is made by its renderer, not by the factory.
    const std::shared_ptr<IDisplayable> part = std::make_shared<DisplayClef>(
        geom::Point<int>{100, 200}, geom::Rect<int>{80, 180, 120, 220}, object, DisplayObjectType::Clef, nullptr, 480);
    ASSERT_TRUE(part->Drawable()->HasOwnDragImage());
    test::RecordingDc dc;
    CursorPos cursor;
    cursor.coord.isValid = true;
    DragPartImage(context, dc, *part, cursor, DisplayObjectType::Note);
    EXPECT_TRUE(page.guides.empty());
}

} // namespace
} // namespace qs
