#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/curvetweak.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/song/isong.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::PlacedScoreObject;
using Head = PlacedScoreObject::Head;

constexpr int kCurveGap = 20;
constexpr auto kCurveDevice = OutputDeviceType::Screen;

class CurvePlacementTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kCurveGap);
        context.PageGeometry().SetHeadWidth(30);
    }

    std::shared_ptr<PlacedScoreObject> Object(Tick tick, std::optional<Head> head)
    {
        auto object = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, tick, head);
        objects.push_back(object);
        return object;
    }

    std::shared_ptr<Slur> Join(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                               int orientation, int startGap = 0, int endGap = 0)
    {
        return Make<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, orientation, startGap, endGap,
                          20);
    }

    std::shared_ptr<Tie> Tied(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                              int orientation)
    {
        return Make<Tie>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, orientation, 2, 2, 4);
    }

    std::shared_ptr<Triplet> Bracket(StemOrientation stems, int orientation)
    {
        return Make<Triplet>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, Object(0, Head{100, 200, 120, stems}),
                             Object(160, Head{300, 200, 120, stems}), SharpOrFlat::None, MusicObjectFlags{},
                             orientation, 15, 15, 20, 3);
    }

    // Made after the page's measures are set: it reads them once.
    CurvePlacement Curves() const { return CurvePlacement(*RenderInputOf(context), kCurveDevice); }

    std::vector<std::shared_ptr<PlacedScoreObject>> objects;
};

// Half a line gap beyond the head, or beyond the stem end on the stem's side.
TEST_F(CurvePlacementTest, SlurEndsSitBeyondTheHeadOrOnTheStemSideBeyondTheStem)
{
    struct Case {
        int orientation;
        StemOrientation stem;
        int expectedY;
    };
    const std::vector<Case> cases = {
        {1, StemOrientation::Up, 200 - kCurveGap / 2},   // above, stems up: over the stem ends
        {1, StemOrientation::Down, 300 - kCurveGap / 2}, // above, stems down: over the heads
        {0, StemOrientation::Down, 400 + kCurveGap / 2}, // below, stems down: under the stem ends
        {0, StemOrientation::Up, 300 + kCurveGap / 2},   // below, stems up: under the heads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation * 10 + static_cast<int>(c.stem));
        const int stemEnd = c.stem == StemOrientation::Up ? 200 : 400;
        const auto slur = Join(Object(0, Head{100, 300, stemEnd, c.stem}), Object(480, Head{500, 300, stemEnd, c.stem}),
                               c.orientation);
        EXPECT_EQ(Curves().Start(*slur), (geom::Point<int>{100, c.expectedY}));
        EXPECT_EQ(Curves().End(*slur), (geom::Point<int>{500, c.expectedY}));
    }
}

TEST_F(CurvePlacementTest, GapsLeadAwayFromTheNotesAndRoundHalvesAway)
{
    const Head head{100, 300, 400, StemOrientation::Down};
    // g = 20, startGap 3: 6 units; endGap 5: 10 units.
    const auto above = Join(Object(0, head), Object(480, head), 1, 3, 5);
    EXPECT_EQ(Curves().Start(*above), (geom::Point<int>{100, 300 - 10 - 6}));
    EXPECT_EQ(Curves().End(*above), (geom::Point<int>{100, 300 - 10 - 10}));
    context.PageGeometry().SetLineGap(25);
    // 25 * 3 / 10 = 7.5 rounds to 8; half a gap of 25 is 12.
    EXPECT_EQ(Curves().Start(*above), (geom::Point<int>{100, 300 - 12 - 8}));
}

// An end that cannot be placed used to give the page's corner, drawing the
// slur toward it; now the position is an error and nothing is drawn.
TEST_F(CurvePlacementTest, AnEndThatCannotBePlacedIsAnErrorNotThePageCorner)
{
    const Head head{100, 300, 200, StemOrientation::Up};
    const auto slur = Join(Object(0, std::nullopt), Object(480, head), 1);
    EXPECT_FALSE(Curves().Start(*slur).has_value());
    EXPECT_TRUE(Curves().End(*slur).has_value());
    EXPECT_FALSE(Curves().Control(*slur).has_value());

    const auto orphan = Join(Object(0, head), Object(480, head), 1);
    objects.clear();
    EXPECT_FALSE(Curves().Start(*orphan).has_value());
}

TEST_F(CurvePlacementTest, ATieLiesHalfALineGapFromTheHeadsOnItsSide)
{
    const auto first = Object(0, Head{100, 200, 120, StemOrientation::Up});
    const auto last = Object(240, Head{300, 200, 120, StemOrientation::Up});
    const auto tie = Tied(first, last, 0);
    EXPECT_EQ(Curves().BaseStart(*tie), (geom::Point<int>{100, 210}));
    EXPECT_EQ(Curves().Start(*tie), (geom::Point<int>{100, 214}));
    EXPECT_EQ(Curves().Height(*tie), 8);

    context.PageGeometry().SetLineGap(25);
    tie->SetOrientation(1);
    EXPECT_EQ(Curves().BaseEnd(*tie), (geom::Point<int>{300, 188}));
    EXPECT_EQ(Curves().Height(*tie), -10);

    // On the heads' side a slur has the curve of a tie.
    const auto below = Tied(first, last, 0);
    const auto slur = Make<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, 0, 2, 2, 4);
    EXPECT_EQ(Curves().Start(*slur), Curves().Start(*below));
    EXPECT_EQ(Curves().Control(*slur), Curves().Control(*below));
    EXPECT_EQ(Curves().End(*slur), Curves().End(*below));
}

// On the stem side the bracket meets the stem's end, half a head from the
// stem's x; on the head side it lies beyond the head; a quarter gap further out.
TEST_F(CurvePlacementTest, ATupletBracketMeetsTheStemOrLiesBeyondTheHead)
{
    const auto above = Bracket(StemOrientation::Up, 1);
    EXPECT_EQ(Curves().BaseStart(*above), (geom::Point<int>{115, 115}));
    EXPECT_EQ(Curves().Height(*above), -40);
    const auto below = Bracket(StemOrientation::Down, 0);
    EXPECT_EQ(Curves().BaseEnd(*below), (geom::Point<int>{285, 125}));
    const auto beyondHead = Bracket(StemOrientation::Down, 1);
    EXPECT_EQ(Curves().BaseStart(*beyondHead), (geom::Point<int>{100, 185}));
}

TEST_F(CurvePlacementTest, DraggingReshapesTheCurveAndOnlyTheDropStoresIt)
{
    // Below stems-up notes: the base points lie half a gap under the heads.
    const Head head{100, 300, 200, StemOrientation::Up};
    const auto slur = Join(Object(0, head), Object(480, Head{500, 300, 200, StemOrientation::Up}), 0);
    song->StartNewOperation("Edit Slur", 1);
    const RenderInput& input = *RenderInputOf(context);

    // g = 20: one tenth of a gap is 2 units, so 30 units sideways is an offset of 15.
    const auto preview = CurveTweak::Of(*slur, input, kCurveDevice, {130, 310}, DisplayObjectType::TieLeft);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->shape.start, (geom::Point<int>{130, 310}));
    EXPECT_EQ(preview->shape.end, (geom::Point<int>{500, 310}));
    EXPECT_EQ(slur->GetStartHorizOffset(), 0);

    const auto dropped = CurveTweak::Of(*slur, input, kCurveDevice, {130, 316}, DisplayObjectType::TieLeft);
    ASSERT_TRUE(dropped && dropped->measured);
    slur->Reshape(DisplayObjectType::TieLeft, dropped->horizOffset, dropped->extent, CurveLimits{});
    EXPECT_EQ(slur->GetStartHorizOffset(), 15);
    EXPECT_EQ(slur->GetStartGap(), 3);

    // Pulling the curve far away stops at the largest curvature.
    const auto curve = CurveTweak::Of(*slur, input, kCurveDevice, {300, 900}, DisplayObjectType::Tie);
    ASSERT_TRUE(curve.has_value());
    slur->Reshape(DisplayObjectType::Tie, curve->horizOffset, curve->extent, CurveLimits{});
    EXPECT_EQ(slur->GetMidOffset(), 100);
    EXPECT_EQ(curve->shape.control.y, (316 + 310) / 2 + 200);

    const auto unplaced = Join(Object(0, std::nullopt), Object(480, head), 0);
    EXPECT_FALSE(CurveTweak::Of(*unplaced, input, kCurveDevice, {0, 0}, DisplayObjectType::Tie).has_value());
}

} // namespace
} // namespace qs
