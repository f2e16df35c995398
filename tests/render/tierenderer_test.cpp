#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/objectparts.h"
#include "qscore/song/isong.h"
#include "testsupport/kindcalls.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::PlacedScoreObject;
using Head = PlacedScoreObject::Head;

constexpr int kSecondLineStartX = 600;

class TieRendererTest : public ::testing::Test, public test::SongKit {
protected:
    static constexpr int kGap = 40;

    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
        context.PageGeometry().GetPageSize()->SetPaperSize({10000, 14000});
        context.PageGeometry().GetPageSize()->SetMargins(500, 500, 500, 500);
        stave = MakeStave("Piano", 0);
        song->AddToList(stave);
        const auto first = AddLine(1000, 0, 960);
        AddLine(3000, 960, 1920)->AddRuleMark({RuleMarkType::Bar, kSecondLineStartX, 960});
        LayoutOf(context)->SetCurrentRuler(first);
        PageDetailsOf(context)->SetPageRange(1, 0, 1920);
        context.ViewSettings().SetCurrentPage(1);
    }

    std::shared_ptr<Ruler> AddLine(int top, Tick start, Tick end)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, top, top + 1000, stave, stave);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        LayoutOf(context)->InsertRuler(ruler);
        return ruler;
    }

    std::shared_ptr<PlacedScoreObject> Object(Tick tick, std::optional<Head> head)
    {
        auto object = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, tick, head, stave);
        objects.push_back(object);
        return object;
    }

    // Below stems-up notes: each end half a line gap under its head.
    std::shared_ptr<Slur> Join(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last)
    {
        return Make<Slur>(std::weak_ptr<Track>{}, stave, first, last, 0, 0, 0, 20);
    }

    struct Made {
        DisplayObjectType type;
        geom::Point<int> position;
        friend bool operator==(const Made&, const Made&) = default;
    };
    static std::vector<Made> Parts(const std::vector<std::shared_ptr<IDisplayable>>& parts)
    {
        std::vector<Made> made;
        for (const auto& part : parts) made.push_back({part->GetType(), part->GetPosition()});
        return made;
    }

    std::shared_ptr<Stave> stave;
    std::vector<std::shared_ptr<PlacedScoreObject>> objects;
};

const Head kEarly{1000, 1200, 1100, StemOrientation::Up};
const Head kLate{2000, 1240, 1140, StemOrientation::Up};
const Head kNextLine{800, 3200, 3100, StemOrientation::Up};

TEST_F(TieRendererTest, OnOneLineACurveAndAHandleAtEachEnd)
{
    const auto slur = Join(Object(0, kEarly), Object(480, kLate));
    const int height =
        CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur); // 2 line gaps, downward
    const std::vector<Made> expected = {
        {DisplayObjectType::Tie, {1500, 1240 + height}},
        {DisplayObjectType::TieLeft, {1000, 1220}},
        {DisplayObjectType::TieRight, {2000, 1260}},
    };
    const auto parts = test::PartsOf(slur, OutputDeviceType::Screen);
    EXPECT_EQ(Parts(parts), expected);
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{1000 - kGap, 1220 - height - 2 * kGap, 2000 + kGap, 1260 + height + 2 * kGap}));
}

// Over a line break: a piece to the page's right edge and a piece from the
// next line's start. Ends stored the wrong way round give the same pieces,
// each handle staying on the end it moves, and the slur keeps its ends.
TEST_F(TieRendererTest, OverALineBreakTwoPiecesWhicheverWayTheEndsAreStored)
{
    const auto early = Object(720, kEarly);
    const auto late = Object(1200, kNextLine);
    const int right = 10000 - 500;
    const int left = kSecondLineStartX - 2 * kGap;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const auto slur = reversed ? Join(late, early) : Join(early, late);
        const int height = CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur);
        const auto earlyHandle = reversed ? DisplayObjectType::TieRight : DisplayObjectType::TieLeft;
        const auto lateHandle = reversed ? DisplayObjectType::TieLeft : DisplayObjectType::TieRight;
        const std::vector<Made> expected = {
            {DisplayObjectType::Tie, {1000 + (right - 1000) / 2, 1220 + height}},
            {earlyHandle, {1000, 1220}},
            {DisplayObjectType::Tie, {left + (800 - left) / 2, 3220 + height}},
            {lateHandle, {800, 3220}},
        };
        const auto parts = test::PartsOf(slur, OutputDeviceType::Screen);
        EXPECT_EQ(Parts(parts), expected);
        // Each piece on its own line, both handles on the earlier end's.
        const auto lines = LayoutOf(context)->GetRulers();
        ASSERT_EQ(parts.size(), 4u);
        for (const std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(parts[i]->GetRuler(), lines[0]) << i;
        EXPECT_EQ(parts[2]->GetRuler(), lines[1]);
        EXPECT_EQ(slur->GetTieFrom(), reversed ? std::shared_ptr<ITieable>(late) : std::shared_ptr<ITieable>(early));
    }
}

// Over a page turn each page draws its own piece, as over a line break: the
// page holding the earlier end the piece to its right edge, the page holding
// the later end the piece from its line's start. The end on the other page
// cannot be placed on this one.
TEST_F(TieRendererTest, OverAPageTurnEachPageDrawsItsPiece)
{
    const int right = 10000 - 500;
    const int left = kSecondLineStartX - 2 * kGap;
    struct Case {
        int page;
        std::optional<Head> early;
        std::optional<Head> late;
        std::vector<Made> expected; // the curve's height added below
    };
    const std::vector<Case> cases = {
        {1,
         kEarly,
         std::nullopt,
         {{DisplayObjectType::Tie, {1000 + (right - 1000) / 2, 1220}}, {DisplayObjectType::TieLeft, {1000, 1220}}}},
        {2,
         std::nullopt,
         kNextLine,
         {{DisplayObjectType::Tie, {left + (800 - left) / 2, 3220}}, {DisplayObjectType::TieRight, {800, 3220}}}},
    };
    const auto lines = LayoutOf(context)->GetRulers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The layout holds only the lines of the page shown.
        const auto line = lines[static_cast<std::size_t>(c.page - 1)];
        LayoutOf(context)->ClearRulers();
        LayoutOf(context)->InsertRuler(line);
        LayoutOf(context)->SetCurrentRuler(line);
        PageDetailsOf(context)->SetPageRange(c.page, line->GetStartTick(), line->GetEndTick());
        context.ViewSettings().SetCurrentPage(c.page);
        const auto slur = Join(Object(720, c.early), Object(1200, c.late));
        auto expected = c.expected;
        expected[0].position.y += CurvePlacement(test::InputOf(*slur), OutputDeviceType::Screen).Height(*slur);
        const auto parts = test::PartsOf(slur, OutputDeviceType::Screen);
        EXPECT_EQ(Parts(parts), expected);
        // The piece has its own line; the handle the line of the earlier end,
        // which this page does not lay out when that end is on the page before.
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0]->GetRuler(), line);
        EXPECT_EQ(parts[1]->GetRuler(), c.early ? line : nullptr);
    }
}

TEST_F(TieRendererTest, NoPartsForAnUnplacedEndAHiddenStaveOrAnotherPage)
{
    EXPECT_TRUE(test::PartsOf(Join(Object(0, std::nullopt), Object(480, kLate)), OutputDeviceType::Screen).empty());
    const auto slur = Join(Object(0, kEarly), Object(480, kLate));
    PageDetailsOf(context)->SetPageRange(1, 960, 1920);
    EXPECT_TRUE(test::PartsOf(slur, OutputDeviceType::Screen).empty());
    PageDetailsOf(context)->SetPageRange(1, 0, 1920);
    stave->SetPrintable(false);
    EXPECT_TRUE(test::PartsOf(slur, OutputDeviceType::Printer).empty());
    EXPECT_EQ(test::PartsOf(slur, OutputDeviceType::Screen).size(), 3u);
}

TEST_F(TieRendererTest, ATieWithAnEndThatCannotBePlacedGivesNoPositionAndNoParts)
{
    const auto first = Object(0, kEarly);
    const auto last = Object(240, std::nullopt);
    const auto tie = Make<Tie>(std::weak_ptr<Track>{}, stave, first, last, 0, 2, 2, 4);
    const CurvePlacement curves(test::InputOf(*tie), OutputDeviceType::Screen);
    EXPECT_FALSE(curves.Start(*tie) && curves.End(*tie));
    EXPECT_TRUE(test::PartsOf(tie, OutputDeviceType::Screen).empty());
}

} // namespace
} // namespace qs
