/*
 * Checks how a page layout finds staves within a line of music, by order and by y, and how it
 * packs staves into page groups, with the screen and the printer asked separately. The fixture
 * makes a song whose middle stave is hidden on the screen, so one question can have a different
 * answer for each device. Lookup tests first lay a line over the staves with UseLine, then edit
 * offsets or visibility and query the layout. Packing tests need no line: they hand the staves and
 * a page size straight to the packing functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagesize.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/layout/stavepackingscope.h"
#include "qscore/song/isong.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class LayoutStaves : public ::testing::Test, public test::SongKit {
protected:
    // Clearing visible hides the middle stave on the screen alone; it stays printable, so printer
    // lookups still return it. The tests rely on this difference, and on staves[i] keeping the
    // order in which the staves were filed in the song.
    void SetUp() override
    {
        StartNewSong();
        for (int i = 0; i < 3; ++i) {
            auto stave = MakeStave("s" + std::to_string(i), i);
            // Four spaces above, four below and the four of the staff itself make a band of 12
            // line gaps, which is 480 at a gap of 40. The middle line therefore lies 6 gaps below
            // the top of the band.
            test::EditStave(*stave, {.spaceAbove = 4, .spaceBelow = 4});
            song->AddToList(test::PersistableOf(stave));
            staves.push_back(stave);
        }
        test::EditStave(*staves[1], {.visible = false});
    }

    Layout& TheLayout() { return *LayoutOf(context); }

    // Lays one line from y 1000 to 2440, room for three bands of 480, that ends at tick 960. It is
    // both inserted and made current: the first puts it among the rulers that GetRulerCount
    // counts, the second makes it the one GetCurrentRuler returns.
    void UseLine(const std::shared_ptr<Stave>& first, const std::shared_ptr<Stave>& last)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 1000, 2440, first, last);
        ruler->SetEndTick(960);
        TheLayout().InsertRuler(ruler);
        TheLayout().SetCurrentRuler(ruler);
    }

    std::vector<std::shared_ptr<Stave>> staves;
};

TEST_F(LayoutStaves, NeighboursSkipStavesNotShownOnTheDevice)
{
    UseLine(staves[0], staves[2]);
    Layout& layout = TheLayout();
    // With no stave to start from, the search gives the first shown stave of the line.
    EXPECT_EQ(layout.GetNextStaveInRuler(OutputDeviceType::Screen, nullptr), staves[0]);
    EXPECT_EQ(layout.GetNextStaveInRuler(OutputDeviceType::Screen, staves[0]), staves[2]);
    EXPECT_EQ(layout.GetNextStaveInRuler(OutputDeviceType::Printer, staves[0]), staves[1]);
    EXPECT_EQ(layout.GetPreviousStaveInRuler(OutputDeviceType::Screen, staves[2]), staves[0]);
    EXPECT_FALSE(layout.HasStaveInRuler(OutputDeviceType::Screen, staves[0]));
    EXPECT_EQ(layout.GetStaveOffset(OutputDeviceType::Screen, staves[0]), 0);
    // The offset is edited after the line was laid out, and the layout must report the new value
    // without the line being rebuilt.
    test::EditStave(*staves[2], {.screenOffset = 480});
    EXPECT_EQ(layout.GetStaveOffset(OutputDeviceType::Screen, staves[2]), 480);
}

TEST_F(LayoutStaves, ALineWhoseLastStaveIsGoneEndsAtZeroDownwardsAndAtTheLineCountUpwards)
{
    {
        // This stave is never filed in the song, so its last owner here goes at the end of the
        // block. The expectations below hold only if the ruler does not keep its end staves alive.
        auto gone = MakeStave("gone", 2);
        UseLine(staves[0], gone);
    }
    Layout& layout = TheLayout();
    ASSERT_EQ(layout.GetRulerCount(), 1);
    // Downwards the missing last stave counts as position 0, so a search that starts at position 0
    // has nowhere left to go, although the song has two more staves.
    EXPECT_EQ(layout.GetNextStaveInRuler(OutputDeviceType::Printer, staves[0]), nullptr);
    // Upwards the missing last stave counts as the number of lines, 1 here.
    EXPECT_EQ(layout.GetPreviousStaveInRuler(OutputDeviceType::Printer, staves[2]), staves[1]);
    // Position 1 is hidden on the screen, so the same search moves on to position 0.
    EXPECT_EQ(layout.GetPreviousStaveInRuler(OutputDeviceType::Screen, staves[2]), staves[0]);
}

TEST_F(LayoutStaves, NearestStaveToYTakesTheEarlierOnATie)
{
    UseLine(staves[0], staves[2]);
    test::EditStave(*staves[1], {.screenOffset = 480});
    test::EditStave(*staves[2], {.screenOffset = 960});
    // Band centres lie 480 apart; halfway between the first two is a tie.
    // The printer shows the stave hidden on the screen.
    const int centre = 1000 + 6 * context.PageGeometry().GetLineGap();
    constexpr auto kPrinter = OutputDeviceType::Printer;
    EXPECT_EQ(TheLayout().NearestStaveToY(kPrinter, centre + 240), staves[0]);
    EXPECT_EQ(TheLayout().NearestStaveToY(kPrinter, centre + 241), staves[1]);
    // A y far below the last band is not a miss: the nearest stave is still the last one.
    EXPECT_EQ(TheLayout().NearestStaveToY(kPrinter, centre + 5000), staves[2]);
}

// The stave hidden on the screen keeps the offset it was last laid out at,
// where the stave below it is drawn now. Every lookup by y finds the stave
// the device shows there; the printer shows both and takes the earlier.
TEST_F(LayoutStaves, LookupsByYFindOnlyStavesTheDeviceShows)
{
    UseLine(staves[0], staves[2]);
    test::EditStave(*staves[1], {.screenOffset = 480});
    test::EditStave(*staves[2], {.screenOffset = 480});
    Layout& layout = TheLayout();
    const auto line = layout.GetCurrentRuler();
    const int y = 1000 + 480 + 6 * context.PageGeometry().GetLineGap(); // the shared middle line
    // Several lookups below take a stave as well as a y. They are given the hidden one, so that a
    // lookup which simply kept the stave it was handed would fail for the screen.
    const auto& hidden = staves[1];

    EXPECT_FALSE(line->IsYOnStave(OutputDeviceType::Screen, hidden, y));
    EXPECT_TRUE(line->IsYOnStave(OutputDeviceType::Printer, hidden, y));
    // Each row wraps one lookup so that all of them run through the same two checks. onPaper is
    // the stave expected when the printer is asked; the screen must give s2 in each row.
    const struct {
        const char* lookup;
        std::function<std::shared_ptr<Stave>(OutputDeviceType)> find;
        std::shared_ptr<Stave> onPaper;
    } cases[] = {
        {"Ruler::NearestStave", [&](OutputDeviceType device) { return line->NearestStave(device, y); }, hidden},
        {"Layout::NearestStaveToY", [&](OutputDeviceType device) { return layout.NearestStaveToY(device, y); }, hidden},
        {"Layout::FindStaveAndRulerAtY",
         [&](OutputDeviceType device) { return layout.FindStaveAndRulerAtY(device, hidden, y).first; }, hidden},
        {"Layout::YToDisplayPitch",
         [&](OutputDeviceType device) { return layout.YToDisplayPitch(device, hidden, y).first; }, hidden},
        // Read for the screen whatever the device.
        {"Layout::FindStaveForY", [&](OutputDeviceType) { return layout.FindStaveForY(hidden, y); }, staves[2]},
        {"Layout::NotePitchAtY",
         [&](OutputDeviceType) { return layout.NotePitchAtY(hidden, ClefType::Treble, y, -1).first.lock(); },
         staves[2]},
    };
    // Comparing names instead of pointers makes a failure say which stave was found, and lets a
    // null result print as "none".
    const auto name = [](const std::shared_ptr<Stave>& stave) { return stave ? ViewOf(*stave).GetName() : "none"; };
    for (const auto& entry : cases) {
        EXPECT_EQ(name(entry.find(OutputDeviceType::Screen)), "s2") << entry.lookup;
        EXPECT_EQ(name(entry.find(OutputDeviceType::Printer)), name(entry.onPaper)) << entry.lookup;
    }
    // With every stave of the line hidden, nothing is found on the screen.
    test::EditStave(*staves[0], {.visible = false});
    test::EditStave(*staves[2], {.visible = false});
    EXPECT_EQ(layout.FindStaveAndRulerAtY(OutputDeviceType::Screen, hidden, y).first, nullptr);
}

TEST_F(LayoutStaves, PagePackingReadsTheStavesAndThePage)
{
    PageSize page;
    page.SetPaperSize({10500, 14850});
    page.SetMargins(1000, 1000, 1000, 1000);
    const int gap = 40;
    const auto screen = ComputePageDetails(staves, page, gap, OutputDeviceType::Screen);
    // Two of the three staves are shown on the screen, so the height is 960; the printer adds the
    // hidden one and gets 1440. Both are far below the 12850 units between the margins.
    EXPECT_EQ(screen.lineHeight, 2 * 480);
    EXPECT_EQ(screen.groupCount, 1);
    EXPECT_EQ(ComputePageDetails(staves, page, gap, OutputDeviceType::Printer).lineHeight, 3 * 480);
    const auto range = StaveRangeForPage(staves, page, gap, OutputDeviceType::Screen, 1);
    // The range names the first and last stave of the group. The hidden stave lies between them
    // without being counted in the height.
    EXPECT_EQ(range.first, staves[0]);
    EXPECT_EQ(range.last, staves[2]);
}

// A printout asks one packing of the staves for every page's group; each
// page must get the staves it gets when it walks them itself.
TEST_F(LayoutStaves, PagesTakeTheirStavesFromOnePackingAsFromTheirOwnWalk)
{
    // The remainders give bands of uneven height, so groups end after differing numbers of staves.
    // Multiples of 9 are hidden on the screen and multiples of 13 are left out of print, which
    // makes the two devices pack differently.
    for (int i = 3; i < 90; ++i) {
        auto stave = MakeStave("s" + std::to_string(i), i);
        // Bands of 320 to 1120, a few hidden on the screen or left out of print.
        test::EditStave(
            *stave, {.spaceAbove = i % 7, .spaceBelow = (i * 5) % 11, .visible = i % 9 != 0, .printable = i % 13 != 0});
        song->AddToList(test::PersistableOf(stave));
        staves.push_back(stave);
    }
    PageSize page;
    page.SetPaperSize({10500, 14850});
    page.SetMargins(1000, 1000, 1000, 1000);
    const int gap = 40;
    const StaveVector& songStaves = song->GetStaves();
    // Turns a stave into its position in the song. One that is not found, null included, gives the
    // number of staves, so it cannot be confused with a real position.
    const auto place = [&](const std::shared_ptr<Stave>& stave) {
        return std::to_string(std::ranges::find(songStaves, stave) - songStaves.begin());
    };
    std::vector<int> groups;
    // Collects line heights and page ranges for both devices as text, so that two runs compare in
    // one expectation. Group counts go to groups on the side, screen first and printer last. Pages
    // run from -1 to 12, to cover numbers below the first page and several turns through the
    // groups.
    const auto ranges = [&] {
        std::vector<std::string> found;
        groups.clear();
        for (const auto device : {OutputDeviceType::Screen, OutputDeviceType::Printer}) {
            const auto packing = ComputePageDetails(songStaves, page, gap, device);
            groups.push_back(packing.groupCount);
            found.push_back(std::to_string(packing.lineHeight));
            for (int number = -1; number <= 12; ++number) {
                const auto range = StaveRangeForPage(songStaves, page, gap, device, number);
                found.push_back(place(range.first) + "-" + place(range.last));
            }
        }
        return found;
    };
    const auto walked = ranges();
    // Several pages' worth, so that the pages cycle through their groups.
    EXPECT_GT(groups.front(), 2);
    EXPECT_GT(groups.back(), 2);
    // The scope must open after the first run and stay alive through the second; otherwise both
    // runs would work under the same conditions and the comparison would prove nothing.
    const StavePackingScope scope(songStaves);
    EXPECT_EQ(ranges(), walked);
}

} // namespace
} // namespace qs
