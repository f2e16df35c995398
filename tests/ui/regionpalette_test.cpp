// The region palette: pedal lines, hairpins, octave lines, endings, bar marks,
// space and the multi-bar rest, each placed by the note tool.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/scaleregionargs.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/numberedregion.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/objects/pad.h"
#include "qscore/panes/regionpalette.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

// Presses the palette's buttons and looks at the object the note tool then holds, and in the later
// tests clicks on the page and looks at what reached the song. The palette has to be shown before
// a button is pressed, and a button pressed before the page is clicked, since the click places
// whatever the tool holds at that moment. The class adds nothing to its fixture, which supplies
// the song, the tool and the scripted dialogs.
class RegionPaletteTest : public test::PaletteFixture {};

TEST_F(RegionPaletteTest, EachButtonChoosesItsClassOfMarkOnNoStaveAtTickZero)
{
    auto& regions = Shown<RegionPalette>();
    EXPECT_EQ(regions.size(), QSize(74, 228));
    // The ids run in reading order, two to a row: 3007 is 7 past the first, which gives row 7 / 2
    // = 3 and column 7 % 2 = 1.
    const struct {
        int id;
        ObjectType type;
        int column;
        int row;
    } cases[] = {
        {3000, ObjectType::PedalRegion, 0, 0},
        {3001, ObjectType::PedalUpRegion, 1, 0},
        {3002, ObjectType::DoubleBar, 0, 1},
        {3003, ObjectType::EndOfSong, 1, 1},
        {3004, ObjectType::RepeatStart, 0, 2},
        {3005, ObjectType::RepeatEnd, 1, 2},
        {3006, ObjectType::CrescendoRegion, 0, 3},
        {3007, ObjectType::DecrescendoRegion, 1, 3},
        {3008, ObjectType::LowOctaveRegion, 0, 4},
        {3009, ObjectType::HighOctaveRegion, 1, 4},
        {3010, ObjectType::RepeatRegion, 0, 5},
        {3011, ObjectType::RepeatContinue, 1, 5},
        {3012, ObjectType::Pad, 0, 6},
        {3013, ObjectType::ScaleRegion, 1, 6},
    };
    for (const auto& c : cases) {
        Click(regions, c.id);
        // Fatal, because the lines below dereference the object.
        ASSERT_NE(ToolObject(), nullptr) << c.id;
        EXPECT_EQ(ToolObject()->GetObjectType(), c.type) << c.id;
        EXPECT_EQ(ToolObject()->GetTick(), 0) << c.id;
        EXPECT_EQ(ToolObject()->GetStave(), nullptr) << c.id;
        // The whole list of pressed buttons is compared, so the button of the round before must
        // have come up again.
        EXPECT_EQ(Pressed(regions), std::vector<int>{c.id});
        EXPECT_EQ(ButtonOf(regions, c.id).geometry(), Palette::ButtonRect(c.column, c.row)) << c.id;
    }
    // The multi-bar rest sits alone in the last row, centred under the columns.
    EXPECT_EQ(ButtonOf(regions, 3014).geometry(), QRect(18, 18 + 7 * 26, 36, 26));
}

TEST_F(RegionPaletteTest, TheMarksWithValuesStartFromTheirOwn)
{
    auto& regions = Shown<RegionPalette>();
    const auto numberShown = [this] {
        // An object of another class gives -1, a number none of the checks expects, so a wrong
        // class fails the comparison instead of dereferencing null.
        const auto region = std::dynamic_pointer_cast<NumberedRegion>(ToolObject());
        return region ? region->GetNumberToShow() : -1;
    };
    Click(regions, 3010);
    EXPECT_EQ(numberShown(), 0);
    Click(regions, 3011);
    EXPECT_EQ(numberShown(), 0);
    Click(regions, 3014);
    EXPECT_EQ(ToolObject()->GetObjectType(), ObjectType::MultiBarRestRegion);
    EXPECT_EQ(numberShown(), 1);

    Click(regions, 3012);
    const auto pad = std::dynamic_pointer_cast<Pad>(ToolObject());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->GetPadSpace(), 2);

    Click(regions, 3013);
    const auto spacing = std::dynamic_pointer_cast<ScaleRegion>(ToolObject());
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->GetFactor(), 100);
    EXPECT_TRUE(spacing->GetIsRelative());
    EXPECT_EQ(spacing->GetAppliesTo(), ScaleRegionAppliesTo::EndOfBar);

    // A second choice of one button makes a fresh object for the tool.
    const auto first = ToolObject();
    // The first object is still held here, so its address cannot be reused and the comparison
    // below really tells two objects apart.
    Click(regions, 3013);
    EXPECT_NE(ToolObject(), first);
    // The palette and the tool share one object, not two equal ones.
    EXPECT_EQ(regions.GetPrototype(), ToolObject());
}

TEST_F(RegionPaletteTest, AChosenHairpinIsPlacedWhereThePageIsClicked)
{
    auto& regions = Shown<RegionPalette>();
    Click(regions, 3006);
    const auto count = [this] {
        std::size_t found = 0;
        // All three lists are searched, so the test does not depend on which of them receives the
        // hairpin.
        for (const ObjectList* list : {&song->GetNoteList(), &song->GetExtrasList(), &song->GetGlobalList()})
            found += ObjectsIn<CrescendoRegion>(*list).size();
        return found;
    };
    // Counted before the click, so the check is on the one hairpin added and not on what the song
    // already held.
    const auto before = count();
    ClickOnPage(1200, 28);
    EXPECT_EQ(count(), before + 1);
    SaveShown("regionpalette_placed");
}

// The custom space's dialog opens as it is placed, on the place clicked; a
// position typed there is where the space goes.
TEST_F(RegionPaletteTest, APositionTypedAsACustomSpaceIsPlacedStands)
{
    auto& regions = Shown<RegionPalette>();
    Click(regions, 3013);
    std::vector<std::string> offered;
    interaction.SetDialogHandler([&offered](int id, std::any& record) {
        // Other dialogs may pass through this handler too; their records are left as they are and
        // simply confirmed.
        if (auto* args = dlg::RecordOf<dlg::ScaleRegionArgs>(record); args && id == dlg::kScaleRegionDialogId) {
            // The offered position is noted before it is overwritten, since the test later needs
            // to see that it differed from the typed one.
            offered.push_back(args->bar);
            args->bar = "1:1:0";
        }
        return platform::Answer::Ok;
    });
    ClickOnPage(960, 28);
    // Fatal, since front() on an empty list would be undefined; it also shows that the dialog
    // opened exactly once.
    ASSERT_EQ(offered.size(), 1U);
    ASSERT_NE(offered.front(), "1:1:0") << "the click is elsewhere";
    const auto placed = ObjectsIn<ScaleRegion>(song->GetGlobalList());
    ASSERT_EQ(placed.size(), 1U);
    // The click was at tick 960 and "1:1:0" is the song's start, so tick 0 shows that the typed
    // position won over the clicked one.
    EXPECT_EQ(placed.front()->GetTick(), 0);
}

} // namespace
} // namespace qs
