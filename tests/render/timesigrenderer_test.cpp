/*
 * Checks how a time signature is spread over the staves, which signs it paints and what outline
 * follows the cursor while it is dragged. Signatures come from the fixture, and the tests either
 * list their parts with test::PartsOf or call Paint and Gestures directly on the recording device
 * context. That recorder gathers calls until ClearCalls, so tests that draw more than once clear
 * it in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/objectparts.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class TimeSigDisplayTest : public MarkingDisplayFixture {
protected:
    std::shared_ptr<IMusicObjectView> TimeSigAt(Tick tick, int numerator, int denominator, bool alternate = false)
    {
        return ObjectOf(AddTimeSig(tick, numerator, denominator, alternate));
    }
};

TEST_F(TimeSigDisplayTest, OnlyTheFirstShownStaveGetsTheSelectablePart)
{
    const auto timeSig = TimeSigAt(0, 12, 8);
    // Not printable only matters on paper: the middle stave keeps its copy on the screen, giving
    // three parts there and two on the printer.
    EditStave(*middle, {.printable = false});

    const auto parts = test::PartsOf(timeSig, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::TimeSig);
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::SupRegion);
    EXPECT_EQ(parts[2]->GetType(), DisplayObjectType::SupRegion);
    EXPECT_EQ(parts[2]->GetPosition(), (geom::Point<int>{kTimeSigX, MiddleLineOf(*lower)}));
    EXPECT_EQ(parts[0]->GetRect(), (geom::Rect<int>{kTimeSigX - 2 * kLineGap, MiddleLineOf(*stave) - 2 * kLineGap,
                                                    kTimeSigX + 2 * kLineGap, MiddleLineOf(*stave) + 2 * kLineGap}))
        << "12/8 is four staff spaces wide";
    EXPECT_EQ(parts[0]->GetRuler(), line);
    // The part reports -1 although the signature stands at tick 0, so its tick cannot be used to
    // find the signature.
    EXPECT_EQ(parts[0]->GetTick(), -1);

    const auto printed = test::PartsOf(timeSig, OutputDeviceType::Printer);
    ASSERT_EQ(printed.size(), 2u) << "a stave that is not printed gets no copy on paper";
    EXPECT_EQ(printed[1]->GetPosition().y, MiddleLineOf(*lower));
}

TEST_F(TimeSigDisplayTest, WithoutItsOwnMarkItStandsAtTheTicksPlaceAndWithoutALineItIsNotShown)
{
    const auto inside = TimeSigAt(960, 3, 4);
    const auto parts = test::PartsOf(inside, OutputDeviceType::Screen);
    ASSERT_FALSE(parts.empty());
    // 1500 is the x of the bar at tick 960.
    EXPECT_EQ(parts[0]->GetPosition().x, 1500);

    EXPECT_TRUE(test::PartsOf(TimeSigAt(4800, 3, 4), OutputDeviceType::Screen).empty());
}

TEST_F(TimeSigDisplayTest, CommonAndCutTimeSignsStandForFourFourAndTwoTwoOnly)
{
    struct Case {
        int numerator;
        int denominator;
        bool alternate;
        std::vector<std::string> texts;
    };
    const std::string common = SignText(SymbolIndex::TimeSigC);
    const std::string cut = SignText(SymbolIndex::TimeSigCSplit);
    // The alternate flag alone is not enough: 3/4 with it still paints digits, and 4/4 without it
    // does too.
    for (const Case& c : {Case{4, 4, true, {common}}, Case{2, 2, true, {cut}}, Case{3, 4, true, {"3", "4"}},
                          Case{4, 4, false, {"4", "4"}}, Case{12, 8, false, {"1", "2", "8"}}}) {
        const auto timeSig = ObjectOf(
            MakeTimeSigAt(ScoreServices{song, &notifier, &undoManager}, 0, c.numerator, c.denominator, c.alternate));
        // Without this, Texts() would still hold the signs of the cases before.
        dc.ClearCalls();
        Paint(*timeSig, dc, {500, 2000}, nullptr, -1);
        std::vector<std::string> drawn;
        for (const auto& call : Texts()) {
            drawn.push_back(call.text);
            EXPECT_EQ(call.state.font, MusicFont(kLineGap));
        }
        EXPECT_EQ(drawn, c.texts) << c.numerator << "/" << c.denominator;
    }
}

TEST_F(TimeSigDisplayTest, DigitsAreCentredInCellsOfSixFifthsOfAStaffSpace)
{
    const auto timeSig = TimeSigAt(0, 12, 8);
    const LogFont before = dc.GetFont();
    Paint(*timeSig, dc, {500, 2000}, nullptr, -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // Each row is centred on x by its number of digits. With a staff space of 40 a cell is 48, so
    // the two digits of 12 start at 452 and 500, and the single 8 starts half a cell left, at 476,
    // two staff spaces lower.
    const int cell = kLineGap * 6 / 5;
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{500 - cell, 2000}));
    EXPECT_EQ(texts[1].points.at(0), (geom::Point<int>{500, 2000}));
    EXPECT_EQ(texts[2].points.at(0), (geom::Point<int>{500 - cell / 2, 2000 + 2 * kLineGap}));
    EXPECT_EQ(dc.GetFont(), before) << "the page's font is back after drawing";

    dc.ClearCalls();
    const auto common = TimeSigAt(960, 4, 4, true);
    Paint(*common, dc, {500, 2000}, nullptr, -1);
    ASSERT_EQ(Texts().size(), 1u);
    // The common time sign is a single sign painted at x itself, without the half cell taken off
    // for a digit, and on the height of the lower row.
    EXPECT_EQ(Texts()[0].points.at(0), (geom::Point<int>{500, 2000 + 2 * kLineGap}));
}

TEST_F(TimeSigDisplayTest, DragOutlinesTwoStaffSpacesRightOfTheCursorOnItsStave)
{
    const auto timeSig = TimeSigAt(0, 3, 4);
    CursorPos cursor = DropAt(480, middle);
    // The y of 5 lies far from the stave on purpose: the outline takes only its x from the cursor
    // point and its height from the middle stave.
    cursor.pt = {1234, 5};
    Gestures(*timeSig).Drag(context, *timeSig, dc, DragMode{}, cursor, DisplayObjectType::TimeSig);
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 1u);
    const int y = MiddleLineOf(*middle);
    EXPECT_EQ(outlines[0].points,
              (std::vector<geom::Point<int>>{{1234, y - 2 * kLineGap}, {1234 + 2 * kLineGap, y + 2 * kLineGap}}));
    // With this raster operation, drawing the same outline a second time restores the pixels
    // beneath it.
    EXPECT_EQ(outlines[0].state.rop, platform::Rop2::NotXorPen);

    dc.ClearCalls();
    // A cursor without a valid place in the score must leave no outline at all, even though its
    // point is still set.
    cursor.coord.isValid = false;
    Gestures(*timeSig).Drag(context, *timeSig, dc, DragMode{}, cursor, DisplayObjectType::TimeSig);
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
} // namespace qs::test
