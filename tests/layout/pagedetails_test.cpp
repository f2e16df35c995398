/*
 * Checks the arithmetic that packs stave bands into page groups, and the table that records which
 * ticks each page holds. The packing tests need no song: they build bands by hand and compare
 * total height, group count and the group each page number falls on. The table tests record ranges
 * and read them back, also through the text form.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "qscore/layout/pagedetails.h"
#include "qscore/layout/stavepacking.h"

namespace qs {
namespace {

// A4 with margins of 1000 all round: 14850 - 2 x 1000.
constexpr int kUsable = 12850;
// Line gap 40, four spaces above and below.
constexpr int kBand = 480;

// Makes shown bands whose index equals their position, so the first and last values of a group can
// be read as positions in the vector.
std::vector<StaveBand> Bands(int count, int height = kBand)
{
    std::vector<StaveBand> bands;
    for (int i = 0; i < count; ++i) bands.push_back({i, height, true});
    return bands;
}

// The expected lineHeight is the sum over the shown bands, not the height of one group: 27 bands
// give 12960 although they are split in two.
struct PackingCase {
    const char* name;
    std::vector<StaveBand> bands;
    int usable;
    StavePacking expected;
};

class PagePacking : public ::testing::TestWithParam<PackingCase> {};

TEST_P(PagePacking, PacksShownStavesIntoGroups)
{
    const StavePacking packing = PackStaveBands(GetParam().bands, GetParam().usable);
    EXPECT_EQ(packing.lineHeight, GetParam().expected.lineHeight);
    EXPECT_EQ(packing.groupCount, GetParam().expected.groupCount);
}

// The limit falls between 26 x 480 = 12480, which fits in 12850, and 27 x 480 = 12960, which does
// not. One shown stave too tall for the page empties the whole result, even though the stave
// before it would fit. The names become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagePacking,
    ::testing::Values(
        PackingCase{"none", {}, kUsable, {0, 0}}, PackingCase{"twentySixFit", Bands(26), kUsable, {26 * kBand, 1}},
        PackingCase{"twentySeventhOpensAGroup", Bands(27), kUsable, {27 * kBand, 2}},
        PackingCase{
            "hiddenTakeNoRoom", {{0, kBand, true}, {1, 20000, false}, {2, kBand, true}}, kUsable, {2 * kBand, 1}},
        PackingCase{"staveTallerThanThePage", {{0, kBand, true}, {1, 13000, true}}, kUsable, {0, 0}},
        // Nothing fits a page with no height; the walk must still end.
        PackingCase{"noUsableHeight", Bands(3), -5, {0, 0}},
        PackingCase{"zeroHeightStaves", Bands(3, 0), kUsable, {0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(PagePacking, PagesCycleThroughTheGroups)
{
    // Three staves of which two fit: groups {0, 1} and {2}.
    const std::vector<StaveBand> bands = Bands(3, 5000);
    // Two bands take 10000 of the 12850 units and a third would need 15000, so it opens a second
    // group.
    ASSERT_EQ(PackStaveBands(bands, kUsable).groupCount, 2);
    const auto first = StaveGroupForPage(bands, kUsable, 1);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.last, 1);
    const auto second = StaveGroupForPage(bands, kUsable, 2);
    EXPECT_EQ(second.first, 2);
    EXPECT_EQ(second.last, 2);
    const auto third = StaveGroupForPage(bands, kUsable, 3);
    EXPECT_EQ(third.first, 0);
    EXPECT_EQ(third.last, 1);
    // Page 0 folds onto a group rather than a negative one.
    EXPECT_EQ(StaveGroupForPage(bands, kUsable, 0).first, 2);
    // With no bands there is no group to fold onto, and -1 stands for no stave.
    EXPECT_EQ(StaveGroupForPage({}, kUsable, 1).first, -1);
}

TEST(PagePacking, GroupsOfManyStavesEndWhereTheNextWouldNotFit)
{
    std::vector<StaveBand> bands = Bands(60);
    // A hidden stave takes no room: the first group holds one stave more.
    bands[10].shown = false;
    ASSERT_EQ(PackStaveBands(bands, kUsable).groupCount, 3);
    // The first group spans 27 positions, 0 to 26, but only 26 shown bands. The next 26 end at 52,
    // the last 7 at 59, and page 4 starts over.
    const std::vector<std::pair<int, int>> expected{{0, 26}, {27, 52}, {53, 59}, {0, 26}};
    for (int page = 1; page <= 4; ++page) {
        const auto range = StaveGroupForPage(bands, kUsable, page);
        EXPECT_EQ(std::pair(range.first, range.last), expected[static_cast<std::size_t>(page - 1)]) << page;
    }
}

// Writes outside the table are dropped and reads outside it give an empty page, so callers need
// not check the number first. Clear empties the recorded ranges as well.
TEST(PageDetails, RecordsRangesInsideTheTableOnly)
{
    PageDetails pages({}, 3);
    pages.SetPageRange(2, 960, 1920);
    pages.SetPageRange(4, 1, 2);
    pages.SetPageRange(-1, 1, 2);
    EXPECT_EQ(pages.GetPage(2), (PageDetails::Page{960, 1920, false}));
    EXPECT_EQ(pages.GetPage(4), (PageDetails::Page{}));
    EXPECT_EQ(pages.GetPage(-1), (PageDetails::Page{}));
    pages.Clear();
    EXPECT_EQ(pages.GetPage(2), (PageDetails::Page{}));
}

// A limit of 1 prints two entries because the table also has a slot for page 0; page numbers can
// then index it directly.
TEST(PageDetails, TextForm)
{
    PageDetails pages({}, 1);
    pages.SetPageRange(1, 0, 960);
    EXPECT_EQ(pages.ToString(), "startTick 0 endTick 0 isDirty false, startTick 0 endTick 960 isDirty false");
}

} // namespace
} // namespace qs
