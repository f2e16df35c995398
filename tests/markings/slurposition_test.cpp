#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/slur.h"
#include "qscore/song/isong.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using test::PlacedScoreObject;
using Head = PlacedScoreObject::Head;

constexpr int kGap = 20;

class SlurPosition : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
    }

    std::shared_ptr<PlacedScoreObject> Object(Tick tick, std::optional<Head> head)
    {
        auto object = PlacedScoreObject::Make(ScoreServices{&context, song, &notifier, &undoManager}, tick, head);
        objects.push_back(object);
        return object;
    }

    std::shared_ptr<Slur> Join(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                               int orientation, int startGap = 0, int endGap = 0)
    {
        return Make<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, orientation, startGap, endGap,
                          20);
    }

    std::vector<std::shared_ptr<PlacedScoreObject>> objects;
};

// Half a line gap beyond the head, or beyond the stem end on the stem's side.
TEST_F(SlurPosition, EndsSitBeyondTheHeadOrOnTheStemSideBeyondTheStem)
{
    struct Case {
        int orientation;
        StemOrientation stem;
        int expectedY;
    };
    const std::vector<Case> cases = {
        {1, StemOrientation::Up, 200 - kGap / 2},   // above, stems up: over the stem ends
        {1, StemOrientation::Down, 300 - kGap / 2}, // above, stems down: over the heads
        {0, StemOrientation::Down, 400 + kGap / 2}, // below, stems down: under the stem ends
        {0, StemOrientation::Up, 300 + kGap / 2},   // below, stems up: under the heads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation * 10 + static_cast<int>(c.stem));
        const int stemEnd = c.stem == StemOrientation::Up ? 200 : 400;
        const auto slur = Join(Object(0, Head{100, 300, stemEnd, c.stem}), Object(480, Head{500, 300, stemEnd, c.stem}),
                               c.orientation);
        EXPECT_EQ(slur->GetStartPos(OutputDeviceType::Screen), (geom::Point<int>{100, c.expectedY}));
        EXPECT_EQ(slur->GetEndPos(OutputDeviceType::Screen), (geom::Point<int>{500, c.expectedY}));
    }
}

TEST_F(SlurPosition, GapsLeadAwayFromTheNotesAndRoundHalvesAway)
{
    const Head head{100, 300, 400, StemOrientation::Down};
    // g = 20, startGap 3: 6 units; endGap 5: 10 units.
    const auto above = Join(Object(0, head), Object(480, head), 1, 3, 5);
    EXPECT_EQ(above->GetStartPos(OutputDeviceType::Screen), (geom::Point<int>{100, 300 - 10 - 6}));
    EXPECT_EQ(above->GetEndPos(OutputDeviceType::Screen), (geom::Point<int>{100, 300 - 10 - 10}));
    context.PageGeometry().SetLineGap(25);
    // 25 * 3 / 10 = 7.5 rounds to 8; half a gap of 25 is 12.
    EXPECT_EQ(above->GetStartPos(OutputDeviceType::Screen), (geom::Point<int>{100, 300 - 12 - 8}));
}

// An end that cannot be placed used to give the page's corner, drawing the
// slur toward it; now the position is an error and nothing is drawn.
TEST_F(SlurPosition, AnEndThatCannotBePlacedIsAnErrorNotThePageCorner)
{
    const Head head{100, 300, 200, StemOrientation::Up};
    const auto slur = Join(Object(0, std::nullopt), Object(480, head), 1);
    EXPECT_FALSE(slur->GetStartPos(OutputDeviceType::Screen).has_value());
    EXPECT_TRUE(slur->GetEndPos(OutputDeviceType::Screen).has_value());
    EXPECT_FALSE(slur->GetControlPoint(OutputDeviceType::Screen).has_value());

    const auto orphan = Join(Object(0, head), Object(480, head), 1);
    objects.clear();
    EXPECT_FALSE(orphan->GetStartPos(OutputDeviceType::Screen).has_value());
}

TEST_F(SlurPosition, DraggingReshapesTheCurveAndOnlyTheDropStoresIt)
{
    // Below stems-up notes: the base points lie half a gap under the heads.
    const Head head{100, 300, 200, StemOrientation::Up};
    const auto slur = Join(Object(0, head), Object(480, Head{500, 300, 200, StemOrientation::Up}), 0);
    song->StartNewOperation("Edit Slur", 1);

    // g = 20: one tenth of a gap is 2 units, so 30 units sideways is an offset of 15.
    const auto preview = slur->Tweak(OutputDeviceType::Screen, {130, 310}, DisplayObjectType::TieLeft, true);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->start, (geom::Point<int>{130, 310}));
    EXPECT_EQ(preview->end, (geom::Point<int>{500, 310}));
    EXPECT_EQ(slur->GetStartHorizOffset(), 0);

    slur->Tweak(OutputDeviceType::Screen, {130, 316}, DisplayObjectType::TieLeft, false);
    EXPECT_EQ(slur->GetStartHorizOffset(), 15);
    EXPECT_EQ(slur->GetStartGap(), 3);

    // Pulling the curve far away stops at the largest curvature.
    const auto curve = slur->Tweak(OutputDeviceType::Screen, {300, 900}, DisplayObjectType::Tie, false);
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(slur->GetMidOffset(), 100);
    EXPECT_EQ(curve->control.y, (316 + 310) / 2 + 200);

    const auto unplaced = Join(Object(0, std::nullopt), Object(480, head), 0);
    EXPECT_FALSE(unplaced->Tweak(OutputDeviceType::Screen, {0, 0}, DisplayObjectType::Tie, false).has_value());
    EXPECT_EQ(unplaced->GetMidOffset(), 20);
}

} // namespace
} // namespace qs
