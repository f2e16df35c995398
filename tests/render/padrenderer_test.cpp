// Custom space on the page: its two marks and what they paint.
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/rendertable.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class PadRendererTest : public MarkingDisplayFixture {
protected:
    PadRendererTest()
    {
        const auto made = objectfactory::MakePad(Services(), 2);
        // The song's list takes the object by its persistable side, while the tests keep the view
        // of the same object.
        song->AddToList(PersistableOf(made));
        pad = ObjectOf(made);
    }

    // Point and part are passed separately, so a test can draw at a point without having a part at
    // all.
    void Paint(platform::Dc& on, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick tick)
    {
        RenderTable::Get().Find(*pad)->Draw(*pad, test::InputOf(*pad), on, point, part, tick);
    }

    std::shared_ptr<IMusicObjectView> pad;
};

TEST_F(PadRendererTest, TwoMarksOnTheScreenWhileLayoutMarksAreShown)
{
    const auto parts = test::PartsOf(pad, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 2u);
    // The tick's leftmost mark (the bar at 100) and its rightmost (the division at 700).
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Pad);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{100, kTop + kLineGap}));
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::PadEnd);
    EXPECT_EQ(parts[1]->GetPosition(), (geom::Point<int>{700, kTop + kLineGap}));
    // The rectangle reaches two gaps to each side of the anchor, and one gap above and below it,
    // as the anchor lies one gap under kTop.
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{100 - 2 * kLineGap, kTop, 100 + 2 * kLineGap, kTop + 2 * kLineGap}));

    Paint(dc, parts[0]->GetPosition(), parts[0], -1);
    Paint(dc, parts[1]->GetPosition(), parts[1], -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, SignText(SymbolIndex::ARROWLEFT));
    // Both arrows are written at the rectangle's bottom, but the left one starts two gaps before
    // its mark, at the rectangle's left edge, and the right one starts on its mark at 700.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{100 - 2 * kLineGap, kTop + 2 * kLineGap}));
    EXPECT_EQ(texts[1].text, SignText(SymbolIndex::ARROWRIGHT));
    EXPECT_EQ(texts[1].points.at(0), (geom::Point<int>{700, kTop + 2 * kLineGap}));
}

TEST_F(PadRendererTest, NoMarksWithoutLayoutMarksOrOffTheScreen)
{
    // Layout marks are still on here, so these two devices are refused for what they are; the
    // screen is refused only once the setting is 0.
    EXPECT_TRUE(test::PartsOf(pad, OutputDeviceType::Printer).empty());
    EXPECT_TRUE(test::PartsOf(pad, OutputDeviceType::Metafile).empty());
    context.ViewSettings().GetDisplayIni()->layoutMarks = 0;
    EXPECT_TRUE(test::PartsOf(pad, OutputDeviceType::Screen).empty());

    // Drawing is asked for directly, with no part made first, and must leave the printer without
    // text.
    RecordingDc printer(platform::Technology::RasterPrinter);
    Paint(printer, {100, 100}, nullptr, -1);
    EXPECT_TRUE(printer.CallsNamed("TextOut").empty());
}

} // namespace
} // namespace qs::test
