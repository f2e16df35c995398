/*
 * Checks the factory that makes regions and bar marks from a requested kind. Each made object is
 * looked at through its general view, which must report the same kind and tick 0. Regions that
 * show a number are viewed through the region interface as well, and kinds of the wrong family
 * must throw instead of giving some default object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "qscore/markings/iregionview.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/imusicobjectview.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::test {
namespace {

// Objects made as a palette makes them: with the current song's services.
class MarkingFactoryTest : public ::testing::Test, public SongKit {};

// A palette hands on what it asked for without naming the class: a wrong
// kind would put another sign on the page than the button shows.
TEST_F(MarkingFactoryTest, RegionsAndBarMarksAreOfTheKindAskedAtTickZeroOnNoStave)
{
    const ScoreServices services = Services();
    for (const ObjectType kind :
         {ObjectType::PedalRegion, ObjectType::PedalUpRegion, ObjectType::CrescendoRegion,
          ObjectType::DecrescendoRegion, ObjectType::LowOctaveRegion, ObjectType::HighOctaveRegion,
          ObjectType::RepeatRegion, ObjectType::RepeatContinue, ObjectType::MultiBarRestRegion}) {
        // The same number is passed for every kind, including those such as pedals that are not in
        // the numbered test below.
        const auto region = ObjectView(markingfactory::MakeRegion(services, kind, 3));
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->GetObjectType(), kind);
        EXPECT_EQ(region->GetTick(), 0);
        // A new region has no stave yet; one must be given to it later.
        EXPECT_EQ(region->GetStave(), nullptr);
    }
    for (const ObjectType kind :
         {ObjectType::DoubleBar, ObjectType::RepeatStart, ObjectType::RepeatEnd, ObjectType::EndOfSong}) {
        const auto mark = ObjectView(markingfactory::MakeBarMark(services, kind));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetObjectType(), kind);
        EXPECT_EQ(mark->GetTick(), 0);
    }
}

TEST_F(MarkingFactoryTest, NumberedRegionsKeepTheirNumber)
{
    const ScoreServices services = Services();
    for (const ObjectType kind :
         {ObjectType::RepeatRegion, ObjectType::RepeatContinue, ObjectType::MultiBarRestRegion}) {
        const auto region =
            std::dynamic_pointer_cast<IRegionView>(ObjectView(markingfactory::MakeRegion(services, kind, 3)));
        // Null here means that the object does not offer the region interface, and the next line
        // would then dereference it; hence ASSERT and not EXPECT.
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->GetShownNumber(), 3);
    }
}

TEST_F(MarkingFactoryTest, AKindOfAnotherFamilyIsRefused)
{
    const ScoreServices services = Services();
    // The families are tried crosswise: a bar mark asked of the region maker, a note that belongs
    // to neither, and a region asked of the bar mark maker.
    EXPECT_THROW((void)markingfactory::MakeRegion(services, ObjectType::DoubleBar, 0), std::invalid_argument);
    EXPECT_THROW((void)markingfactory::MakeRegion(services, ObjectType::Note, 0), std::invalid_argument);
    EXPECT_THROW((void)markingfactory::MakeBarMark(services, ObjectType::PedalRegion), std::invalid_argument);
}

} // namespace
} // namespace qs::test
