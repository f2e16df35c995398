/*
 * Checks how a clef becomes a part on the page and how its sign is painted. Clefs filed on a stave
 * go through the making of parts, which has to find their place on the line of music. Unfiled ones
 * are painted directly at a given point, through Paint or at their own size through DrawAtScale.
 * What is drawn lands in one recording device shared by a test's steps, so it is cleared before a
 * new drawing is counted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/ipagegeometry.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/clefrenderer.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/objectparts.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class ClefDisplayTest : public MarkingDisplayFixture {
protected:
    // Files the clef on the stave, which the tests that look up its place on the line rely on.
    std::shared_ptr<IMusicObjectView> ClefAt(const std::shared_ptr<Stave>& on, Tick tick, ClefType type,
                                             int scalePercent = 100)
    {
        return ObjectOf(AddClef(on, tick, type, scalePercent));
    }
    // Filed nowhere.
    std::shared_ptr<IMusicObjectView> UnfiledClef(ClefType type, int scalePercent)
    {
        return ObjectOf(MakeClefAt(Services(), stave, 0, type, scalePercent));
    }
    static void DrawAtScale(const IMusicObjectView& clef, platform::Dc& dc, geom::Point<int> at)
    {
        ClefRenderer::DrawAtScale(ClefSpacingOf(clef), test::InputOf(clef), dc, at);
    }
};

TEST_F(ClefDisplayTest, OnePartAtTheLinesClefMarkOnItsStavesMiddleLine)
{
    const auto clef = ClefAt(middle, 0, ClefType::Bass, 80);
    const auto parts = test::PartsOf(clef, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    const int y = MiddleLineOf(*middle);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Clef);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{kClefX, y}));
    // The box reaches four full line gaps above and below the middle line and four to the right.
    // The clef's 80 percent does not shrink it.
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{kClefX, y - 4 * kLineGap, kClefX + 4 * kLineGap, y + 4 * kLineGap}));
    EXPECT_EQ(parts[0]->GetRuler(), line);
    // The part carries -1, not the clef's own tick 0.
    EXPECT_EQ(parts[0]->GetTick(), -1);
}

TEST_F(ClefDisplayTest, APlaceThatCannotBeFoundGivesNoPartAndATraceOfWhatFailed)
{
    EditStave(*middle, {.printable = false});
    const auto unprinted = ClefAt(middle, 0, ClefType::Bass);
    const auto nowhere = ClefAt(middle, 9600, ClefType::Bass);
    // Started after both clefs are filed, so that only the making of their parts is captured.
    LogCapture log;
    EXPECT_TRUE(test::PartsOf(unprinted, OutputDeviceType::Printer).empty());
    // Has to be checked before the second clef is tried: that clef's message contains these words
    // too and would satisfy this line by itself.
    EXPECT_TRUE(log.Contains("y is not valid"));
    EXPECT_TRUE(test::PartsOf(nowhere, OutputDeviceType::Screen).empty());
    // Tick 9600 has no place on the line, so x fails as well; the unprinted stave lost only its y.
    EXPECT_TRUE(log.Contains("x is not valid y is not valid"));
    // Named as the clef's own record, wherever the part is made.
    for (const auto& record : log.Records()) {
        if (record.message.ends_with("is not valid")) {
            EXPECT_EQ(record.file, "qscore/clef");
        }
    }
}

TEST_F(ClefDisplayTest, TheRepeatedCopyDrawsTheSignAtItsPartsPosition)
{
    struct Case {
        ClefType type;
        SymbolIndex sign;
        const char* face;
    };
    for (const Case& c : {Case{ClefType::Drum, SymbolIndex::DRUMCLEF, "QSW Symbols"},
                          Case{ClefType::Tenor, SymbolIndex::TENORCLEF, "QSW Symbols"},
                          Case{ClefType::BarberShopBass, SymbolIndex::BarberShopBassClef, "RU3 Symbols2"}}) {
        const auto clef = UnfiledClef(c.type, 100);
        const auto copy = DisplayObjectFactory::Create({190, 1160}, {}, clef, DisplayObjectType::SupRegion, line, 0);
        dc.ClearCalls();
        // The point passed here, 1 and 1, differs from the copy's on purpose: the text must appear
        // at the copy's 190, 1160.
        Paint(*clef, dc, {1, 1}, copy, 0);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, SignText(c.sign));
        EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{190, 1160}));
        EXPECT_EQ(texts[0].state.font.FaceName(), c.face);
        EXPECT_EQ(texts[0].state.font.height, MusicFont(kLineGap).height);
    }

    dc.ClearCalls();
    // A type value without a sign: neither way of painting may leave a call on the device.
    const auto damaged = UnfiledClef(static_cast<ClefType>(9), 100);
    Paint(*damaged, dc, {190, 1160}, nullptr, 0);
    DrawAtScale(*damaged, dc, {190, 1160});
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(ClefDisplayTest, ItsOwnSizeScalesTheSignAndLeavesThePagesFontAlone)
{
    const auto clef = ClefAt(middle, 480, ClefType::Treble, 50);
    const LogFont before = dc.GetFont();
    DrawAtScale(*clef, dc, {700, 2000});
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // At 50 percent the sign is set in the font for half the page's line gap, and its baseline
    // lies two of these smaller gaps below the given point.
    const int scaledGap = kLineGap / 2;
    EXPECT_EQ(texts[0].state.font, MusicFont(scaledGap));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{700, 2000 + 2 * scaledGap}));
    EXPECT_EQ(dc.GetFont(), before);
    // The size belongs to this one drawing: a page gap or font left changed would resize whatever
    // is drawn next.
    EXPECT_EQ(context.PageGeometry().GetLineGap(), kLineGap);

    // Sizes only a damaged file can hold are drawn at the nearest allowed one.
    for (const auto& [stored, drawnGap] : {std::pair{0, kLineGap / 10}, {-50, kLineGap / 10}, {100000, 2 * kLineGap}}) {
        // Stored sizes 0 and -50 are both raised to 10 percent and 100000 is cut to 200, giving a
        // tenth of the page's gap and twice the gap.
        const auto damaged = UnfiledClef(ClefType::Treble, stored);
        dc.ClearCalls();
        DrawAtScale(*damaged, dc, {700, 2000});
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0].state.font, MusicFont(drawnGap)) << stored;
    }
}

TEST_F(ClefDisplayTest, ItsPartPaintsAtTheClefsSizeAndDragsTheClefsBox)
{
    const auto clef = ClefAt(middle, 0, ClefType::Bass, 80);
    const auto parts = test::PartsOf(clef, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    auto* part = dynamic_cast<IDrawable*>(parts[0].get());
    ASSERT_NE(part, nullptr);

    part->DrawObject(dc);
    ASSERT_EQ(Texts().size(), 1u);
    const int scaledGap = kLineGap * 80 / 100;
    EXPECT_EQ(Texts()[0].text, SignText(SymbolIndex::BASSCLEF));
    EXPECT_EQ(Texts()[0].state.font, MusicFont(scaledGap));
    EXPECT_EQ(Texts()[0].points.at(0), (geom::Point<int>{kClefX, MiddleLineOf(*middle) + 2 * scaledGap}));

    dc.ClearCalls();
    CursorPos cursor = DropAt(480, lower);
    // The outline follows this point, not the tick or stave of the drop.
    cursor.pt = {900, 1700};
    part->Drag(dc, DragMode{}, cursor, DisplayObjectType::Clef);
    part->FastDrag(context, dc, DragMode{}, cursor, DisplayObjectType::Clef);
    // The dragged box keeps the full line gap, as the part's own rectangle does, though the sign
    // was just painted at 80 percent. Drag and FastDrag each draw it once.
    const std::vector<geom::Point<int>> box{{900, 1700 - 4 * kLineGap}, {900 + 4 * kLineGap, 1700 + 4 * kLineGap}};
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].points, box);
    EXPECT_EQ(outlines[1].points, box);

    dc.ClearCalls();
    // With no valid place under the cursor there is no outline, even though the point is still
    // set.
    cursor.coord.isValid = false;
    part->Drag(dc, DragMode{}, cursor, DisplayObjectType::Clef);
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
} // namespace qs::test
