/*
 * Checks how ties, slurs and tuplets are drawn between two objects on the page. The fixture lays
 * out two lines of music, places stand-alone objects with fixed heads on them and joins these with
 * a slur or a tuplet. Each test hands the connector and a display part to ConnectorDrawing, or
 * lets the part draw itself, and reads the polygons, lines and texts back from a recording device.
 * Expected curves come from the same outline function the tests trust for shape, so what is
 * checked is the chord, height, steps and spread given to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscleancore/fontsymbolmap.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/triplet.h"
#include "qscore/render/connectordrawing.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/displaytie.h"
#include "qscore/song/isong.h"
#include "qswindows/shapedrawing.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::PlacedScoreObject;
using Head = PlacedScoreObject::Head;

// The paper's width less its right margin, 9500. It must agree with the paper size and margins set
// in SetUp, because a curve broken at the end of a line runs to this edge.
constexpr int kPageRight = 10000 - 500;

class ConnectorDrawingTest : public ::testing::Test, public test::SongKit {
protected:
    static constexpr int kGap = 40;

    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
        context.PageGeometry().GetPageSize()->SetPaperSize({10000, 14000});
        context.PageGeometry().GetPageSize()->SetMargins(500, 500, 500, 500);
        // The lines meet at tick 960, so ends at ticks 720 and 1200 fall on different lines, while
        // 0 and 480 share the first.
        AddLine(1000, 0, 960);
        AddLine(3000, 960, 1920);
    }

    void AddLine(int top, Tick start, Tick end)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, top, top + 1000, nullptr, nullptr);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        LayoutOf(context)->InsertRuler(ruler);
    }

    // Makes an end for a connector; without a head it is an object that cannot be placed. The
    // fixture keeps it in its list, because the connector does not keep its ends alive.
    std::shared_ptr<PlacedScoreObject> Object(Tick tick, std::optional<Head> head)
    {
        auto object = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, tick, head);
        objects.push_back(object);
        return object;
    }

    // Below the notes (orientation 0), stems up so the slur sits at the heads.
    std::shared_ptr<Slur> Join(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last)
    {
        return Make<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, 0, 0, 0, 20);
    }

    // A part of the connector as its renderer makes it.
    static std::shared_ptr<IDisplayable> Part(const std::shared_ptr<MusicObjectImpl>& owner, DisplayObjectType type,
                                              geom::Point<int> position, geom::Rect<int> rect = {})
    {
        // The part has no line and tick -1, so a drawing has only its type, position and box to go
        // by.
        return std::make_shared<DisplayTie>(position, rect, owner, type, nullptr, -1, test::PainterOf(*owner));
    }

    // The outline in as many steps as the curve precision setting asks.
    std::vector<geom::Point<int>> Expected(const win::Chord& chord, int height, double spread)
    {
        // The step count is read from the settings at the moment of the call, so a test must set
        // the precision before it asks for the expected outline.
        return win::CurveOutline(chord, height, kGap / 4, context.ViewSettings().GetDisplayIni()->curveAccuracy,
                                 spread);
    }

    using Outlines = std::vector<std::vector<geom::Point<int>>>;

    // One list of points for each polygon, in the order drawn, so a tie in two halves is compared
    // half by half.
    Outlines Curves() const
    {
        Outlines curves;
        for (const auto& call : dc.CallsNamed("Polygon")) curves.push_back(call.points);
        return curves;
    }

    // Above the notes (orientation 1), with the number it shows.
    std::shared_ptr<Triplet> Bracket(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                                     bool visible)
    {
        // The number is fixed at 3, which is why the tuplet test looks up the sign for 3; only the
        // visibility varies.
        return Make<Triplet>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, SharpOrFlat::None,
                             MusicObjectFlags{visible}, 1, 0, 0, 20, 3);
    }

    // Holds the ends for as long as a test needs them. Clearing it is how a test makes a connector
    // lose them.
    std::vector<std::shared_ptr<PlacedScoreObject>> objects;
    test::RecordingDc dc;
};

const Head kFirstHead{1000, 1200, 1100, StemOrientation::Up};
const Head kLastHead{2000, 1240, 1140, StemOrientation::Up};
const Head kNextLineHead{800, 3200, 3100, StemOrientation::Up};

// The curve precision setting sets the steps of a tie's outline.
TEST_F(ConnectorDrawingTest, ATieOnOneLineIsOneCrescentFromStartToEndInTheSetSteps)
{
    const auto slur = Join(Object(0, kFirstHead), Object(480, kLastHead));
    const int height = CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur);
    // Below the notes the curve starts half a line gap under each head: 1200 + 20 = 1220 on the
    // left and 1240 + 20 = 1260 on the right.
    const win::Chord chord{1000, 1200 + kGap / 2, 2000, 1240 + kGap / 2};
    for (const int steps : {64, 6}) {
        dc.ClearCalls();
        // Changed between drawings of the same slur, so the setting has to be read anew at each
        // drawing.
        context.ViewSettings().GetDisplayIni()->curveAccuracy = steps;
        ConnectorDrawing::DrawCurve(dc, *slur, test::InputOf(*slur),
                                    *Part(slur, DisplayObjectType::Tie, {1500, 1220 + height}), Colour{0x0000FF},
                                    ConnectorDrawing::kTieSpread);
        // The spread is written out as 1.8 while the drawing is given kTieSpread, so a change to
        // that constant fails here.
        EXPECT_EQ(Curves(), (Outlines{Expected(chord, height, 1.8)}));
        ASSERT_EQ(Curves().size(), 1u);
        // The outline has 2 * (64 + 1) = 130 points at 64 steps and 2 * (6 + 1) = 14 at 6.
        EXPECT_EQ(Curves()[0].size(), static_cast<std::size_t>(2 * (steps + 1)));
        EXPECT_EQ(dc.CallsNamed("Polygon")[0].state.brush.colour, (Colour{0x0000FF}));
    }
}

// A tie from the end of one line to the start of the next is two half
// curves; stored with its ends out of time order it is drawn the same, and
// the tie keeps its ends as they were.
TEST_F(ConnectorDrawingTest, ATieOverALineBreakIsTwoHalvesWhicheverWayItsEndsAreStored)
{
    const auto early = Object(720, kFirstHead);
    const auto late = Object(1200, kNextLineHead);
    const int startY = 1200 + kGap / 2;
    const int endY = 3200 + kGap / 2;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        dc.ClearCalls();
        const auto slur = reversed ? Join(late, early) : Join(early, late);
        const int height = CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur);
        ConnectorDrawing::DrawCurve(dc, *slur, test::InputOf(*slur),
                                    *Part(slur, DisplayObjectType::Tie, {5000, startY + height}), Colour{},
                                    ConnectorDrawing::kTieSpread);
        // This call differs from the one before only in the part's position and box, so these
        // decide which half is drawn.
        ConnectorDrawing::DrawCurve(dc, *slur, test::InputOf(*slur),
                                    *Part(slur, DisplayObjectType::Tie, {600, endY + height}, {300, 0, 900, 0}),
                                    Colour{}, ConnectorDrawing::kTieSpread);
        // The first half runs level from the early head at x 1000 to the page's right edge, 9500.
        // The second runs from the left edge of its part's box, 300, to the late head at 800. Both
        // keep the height of the whole tie.
        EXPECT_EQ(Curves(), (Outlines{Expected({1000, startY, kPageRight, startY}, height, 1.8),
                                      Expected({300, endY, 800, endY}, height, 1.8)}));
        EXPECT_EQ(slur->GetTieFrom(), reversed ? std::shared_ptr<ITieable>(late) : std::shared_ptr<ITieable>(early));
    }
}

// Over a page turn the layout holds only the page's own line and the end on
// the other page cannot be placed: the page with the earlier end draws the
// half to its right edge, the page with the later end the half from its
// part's left edge, as over a line break.
TEST_F(ConnectorDrawingTest, ATieOverAPageTurnIsDrawnHalfOnEachPage)
{
    const int startY = 1200 + kGap / 2;
    const int endY = 3200 + kGap / 2;
    // Taken before the loop clears the layout, so that each case can put back the one line its
    // page holds.
    const auto lines = LayoutOf(context)->GetRulers();
    struct Case {
        std::size_t line;
        std::optional<Head> early;
        std::optional<Head> late;
        geom::Point<int> part;
        geom::Rect<int> partRect;
        win::Chord chord;
    };
    const std::vector<Case> cases = {
        {0, kFirstHead, std::nullopt, {5000, startY}, {}, {1000, startY, kPageRight, startY}},
        {1, std::nullopt, kNextLineHead, {600, endY}, {300, 0, 900, 0}, {300, endY, 800, endY}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dc.ClearCalls();
        // Without this the line of the case before would stay in the layout and both halves would
        // have a line to lie on.
        LayoutOf(context)->ClearRulers();
        LayoutOf(context)->InsertRuler(lines[c.line]);
        const auto slur = Join(Object(720, c.early), Object(1200, c.late));
        const int height = CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur);
        const auto part = Part(slur, DisplayObjectType::Tie, {c.part.x, c.part.y + height}, c.partRect);
        ConnectorDrawing::DrawCurve(dc, *slur, test::InputOf(*slur), *part, Colour{}, ConnectorDrawing::kTieSpread);
        EXPECT_EQ(Curves(), (Outlines{Expected(c.chord, height, 1.8)}));
    }
}

TEST_F(ConnectorDrawingTest, NothingIsDrawnWhenAnEndIsGoneOrCannotBePlaced)
{
    // One end that cannot be placed is enough: the other has a head on the first line.
    const auto unplaced = Join(Object(0, std::nullopt), Object(480, kLastHead));
    ConnectorDrawing::DrawCurve(dc, *unplaced, test::InputOf(*unplaced),
                                *Part(unplaced, DisplayObjectType::Tie, {0, 0}), Colour{}, 1.8);
    const auto orphan = Join(Object(0, kFirstHead), Object(480, kLastHead));
    // Lets both ends go while the slur itself lives on. It has to follow the first drawing, whose
    // ends are in the same list and must still exist there.
    objects.clear();
    ConnectorDrawing::DrawCurve(dc, *orphan, test::InputOf(*orphan), *Part(orphan, DisplayObjectType::Tie, {0, 0}),
                                Colour{}, 1.8);
    EXPECT_TRUE(dc.Calls().empty());
}

// A slur's parts are the tie's: only the curve paints, and dragging a handle
// shows the reshaped curve's control polygon in not-XOR.
TEST_F(ConnectorDrawingTest, SlurPartsDrawAsATiesAndDragShowsTheControlPolygon)
{
    const auto slur = Join(Object(0, kFirstHead), Object(480, kLastHead));
    // All four parts draw onto the same device without clearing it, so the single polygon counted
    // below is the total for the whole slur.
    for (const auto type : {DisplayObjectType::Tie, DisplayObjectType::TieLeft, DisplayObjectType::TieRight,
                            DisplayObjectType::TieExtra}) {
        const auto part = std::dynamic_pointer_cast<DisplayTie>(Part(slur, type, {1500, 1300}));
        ASSERT_NE(part, nullptr);
        part->DrawObject(dc);
    }
    EXPECT_EQ(dc.CallsNamed("Polygon").size(), 1u);

    dc.ClearCalls();
    CursorPos cursor;
    cursor.pt = {1100, 1260};
    cursor.coord = ScoreCoord{0, nullptr, nullptr, 35};
    const auto handle = std::dynamic_pointer_cast<DisplayTie>(Part(slur, DisplayObjectType::TieLeft, {1000, 1220}));
    handle->Drag(dc, DragMode{}, cursor, DisplayObjectType::TieLeft);
    const auto lines = dc.CallsNamed("LineTo");
    // The control polygon is two joined lines, and the second finishes at the start being dragged,
    // now at the cursor's x of 1100 instead of the head's 1000.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].state.rop, platform::Rop2::NotXorPen);
    EXPECT_EQ(lines[1].points.back().x, 1100); // the dragged start
    // Dragging only shows the new shape; the slur's stored offset stays as it was.
    EXPECT_EQ(slur->GetStartHorizOffset(), 0);
}

TEST_F(ConnectorDrawingTest, TupletNumberIsOneToNine)
{
    struct Case {
        int number;
        int shown;
    };
    // Numbers outside the range go to the nearest end of it: 0 and -2 show 1, while 10 and 12 show
    // 9 rather than their last digit.
    for (const auto& c : std::vector<Case>{{3, 3}, {0, 1}, {-2, 1}, {9, 9}, {10, 9}, {12, 9}}) {
        EXPECT_EQ(ConnectorDrawing::ShownDigit(c.number), c.shown) << c.number;
    }
}

TEST_F(ConnectorDrawingTest, TupletShowsAnOpenArcOrABracketWithItsNumberAndNothingWhenHidden)
{
    const auto first = Object(0, kFirstHead);
    const auto last = Object(480, kLastHead);
    const geom::Point<int> p{1500, 1100};
    const std::string three = win::SymbolText(FontSymbolMap::Lookup(SymbolIndex::REGION3).index);

    const auto tuplet = Bracket(first, last, true);
    ConnectorDrawing::DrawTuplet(dc, *tuplet, test::InputOf(*tuplet), *Part(tuplet, DisplayObjectType::Triplet, p),
                                 Colour{});
    // The arc is cut around the number, so it is drawn as two pieces.
    EXPECT_EQ(dc.CallsNamed("Polygon").size(), 2u);
    auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, three);
    // With a gap of 40 the number stands at 1500 - 20 = 1480 and 1100 + 26 = 1126, two thirds of
    // the gap being cut to a whole number.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{1480, 1126})) << "half a gap left, two thirds of one down";
    EXPECT_EQ(texts[0].state.textAlign, platform::textalign::Baseline);

    dc.ClearCalls();
    // From here on tuplets are drawn as brackets, so the polygons of the arc must be gone and only
    // straight lines remain.
    context.ViewSettings().GetDisplayIni()->useSquareTriplets = 1;
    context.ViewSettings().GetDisplayIni()->squareTripletLineThickness = 2;
    ConnectorDrawing::DrawTuplet(dc, *tuplet, test::InputOf(*tuplet), *Part(tuplet, DisplayObjectType::Triplet, p),
                                 Colour{});
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty());
    const auto arms = dc.CallsNamed("LineTo");
    ASSERT_EQ(arms.size(), 4u);
    // The thickness setting is not the pen's width itself: 2 comes out as a pen 10 wide.
    EXPECT_EQ(arms[0].state.pen.width, 10);

    dc.ClearCalls();
    // The bracket setting is still on, so it is the bracket that must stay away here, its number
    // with it.
    const auto hidden = Bracket(first, last, false);
    ConnectorDrawing::DrawTuplet(dc, *hidden, test::InputOf(*hidden), *Part(hidden, DisplayObjectType::Triplet, p),
                                 Colour{});
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
} // namespace qs
