/*
 * Checks the identity, the written properties and the tick rules of regions, which are markings
 * that run from a start tick to an end tick. Moving the start carries the end along and keeps the
 * length, while setting the end moves the end alone. Both paths hold the end at least the minimum
 * span after the start, and both do nothing when the region's track is locked. Some tests use a
 * loose region from Make, others one that Add has put into the song's list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/render/placement.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songfixture.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {
namespace {

// The helpers are public because the make functions in RegionIdentity call them from outside the
// class.
class RegionTest : public SongFixture {
public:
    // The trailing pack carries the extra constructor argument of the numbered kinds and is empty
    // for the others. The stave is left empty, since these tests need no layout.
    template <class Region, class... Number>
    std::shared_ptr<Region> Make(Tick tick, Tick endTick, const std::shared_ptr<Track>& track = {}, Number... number)
    {
        return SongKit::Make<Region>(track, std::weak_ptr<Stave>{}, tick, endTick, 30, number...);
    }
    template <class Region, class... Number>
    std::shared_ptr<Region> Add(Tick tick, Tick endTick, Number... number)
    {
        // The empty braces stand for the track; they must be given here because the numbers come
        // after it in the argument list.
        auto region = Make<Region>(tick, endTick, {}, number...);
        song->AddToList(region);
        return region;
    }
};

struct RegionIdentity {
    // A function rather than a finished region, so that each region is built inside the running
    // test with that test's fixture.
    std::function<std::shared_ptr<RegionImpl>(RegionTest&)> make;
    ObjectType type;
    int classNumber;
    const char* typeName;
    bool isNumbered;
};

TEST_F(RegionTest, EachRegionHasItsIdentityAndWritesItsEnd)
{
    const RegionIdentity identities[] = {
        {[](RegionTest& t) { return t.Make<PedalRegion>(0, 96); }, ObjectType::PedalRegion, 307, "PedalRegion", false},
        {[](RegionTest& t) { return t.Make<PedalUpRegion>(0, 96); }, ObjectType::PedalUpRegion, 308, "PedalUpRegion",
         false},
        {[](RegionTest& t) { return t.Make<CrescendoRegion>(0, 96); }, ObjectType::CrescendoRegion, 272,
         "CrescendoRegion", false},
        {[](RegionTest& t) { return t.Make<DecrescendoRegion>(0, 96); }, ObjectType::DecrescendoRegion, 273,
         "DecrescendoRegion", false},
        {[](RegionTest& t) { return t.Make<LowOctaveRegion>(0, 96); }, ObjectType::LowOctaveRegion, 289,
         "LowOctaveRegion", false},
        {[](RegionTest& t) { return t.Make<HighOctaveRegion>(0, 96); }, ObjectType::HighOctaveRegion, 284,
         "HighOctaveRegion", false},
        {[](RegionTest& t) { return t.Make<MultiBarRestRegion>(0, 96, {}, 12); }, ObjectType::MultiBarRestRegion, 294,
         "MultiBarRestRegion", true},
        {[](RegionTest& t) { return t.Make<RepeatRegion>(0, 96, {}, 12); }, ObjectType::RepeatRegion, 315,
         "RepeatRegion", true},
        {[](RegionTest& t) { return t.Make<RepeatContinue>(0, 96, {}, 12); }, ObjectType::RepeatContinue, 314,
         "RepeatContinue", true},
    };
    // The property count of a plain object is the baseline, so the check below counts just what a
    // region adds and needs no change when the common properties grow.
    const auto plainSize = JsonProperties::Of(*Object(0)).size();
    for (const auto& expected : identities) {
        SCOPED_TRACE(expected.typeName);
        const auto region = expected.make(*this);
        EXPECT_EQ(region->GetObjectType(), expected.type);
        EXPECT_EQ(region->GetClassNumber(), expected.classNumber);
        EXPECT_EQ(region->GetTypeName(), expected.typeName);
        EXPECT_EQ(region->GetListType(), 1);
        EXPECT_EQ(static_cast<int>(region->GetGroup()), 1);
        EXPECT_EQ(region->GetDisplayObjectType(), DisplayObjectType::Region);
        EXPECT_EQ(test::ExtentsOf(*region), (geom::Rect<int>{0, 0, 0, 0}));
        EXPECT_EQ(placement::HitPartsOf(*region),
                  (std::vector{RuleMarkType::AfterSigns, RuleMarkType::Division, RuleMarkType::Pad}));
        // The clone is asked for its class number to show that it is of the same kind as the
        // region and not of a shared base.
        EXPECT_EQ(region->CloneForUndo()->GetClassNumber(), expected.classNumber);

        const auto json = JsonProperties::Of(*region);
        EXPECT_EQ(json.at("endTick"), "96");
        // A plain region adds endTick; a numbered one adds numberToShow as well, which makes two.
        EXPECT_EQ(json.size(), plainSize + (expected.isNumbered ? 2 : 1));
        if (expected.isNumbered) {
            EXPECT_EQ(json.at("numberToShow"), "12");
        }
    }
}

// One move of a region's start: the ticks it is made with, the new start, and the end that must
// follow from them.
struct Move {
    Tick start;
    Tick end;
    Tick newStart;
    Tick expectedEnd;
};

TEST_F(RegionTest, MovingTheStartCarriesTheEndAlongAtLeastTheMinimumSpan)
{
    // The first row has a length of 960 - 480 = 480, so its end goes to 1200 + 480 = 1680. The
    // other two have no usable length and get 96: 480 + 96 = 576 and 0 + 96 = 96.
    const Move moves[] = {
        {480, 960, 1200, 1680}, // the length stays
        {0, 0, 480, 576},       // a palette region of length 0 gets the minimum span
        {960, 480, 0, 96},      // so does one whose end lay before its start
    };
    for (const auto& move : moves) {
        const auto region = Add<CrescendoRegion>(move.start, move.end);
        region->SetTick(move.newStart);
        EXPECT_EQ(region->GetTick(), move.newStart);
        EXPECT_EQ(region->GetRegionEndTick(), move.expectedEnd) << "from " << move.start << "-" << move.end;
    }
}

TEST_F(RegionTest, TheEndNeverComesCloserToTheStartThanTheMinimumSpan)
{
    const auto region = Add<PedalRegion>(960, 1920);
    // 980 is only 20 ticks after the start, so the end is held at 960 + 96 = 1056. The later 2400
    // is far enough away and is stored as given.
    region->SetEndTick(980);
    EXPECT_EQ(region->GetRegionEndTick(), 1056);
    region->SetEndTick(2400);
    EXPECT_EQ(region->GetRegionEndTick(), 2400);
}

TEST_F(RegionTest, TheMinimumSpanIsTheDisplaySettingAtTheTimeOfTheChange)
{
    const auto region = Make<HighOctaveRegion>(960, 1920);
    // The setting is changed after the region was made, so an end of 970 = 960 + 10 shows that the
    // span is read at the time of SetEndTick and not kept from construction.
    context.ViewSettings().GetDisplayIni()->minimumRegionSpan = 10;
    region->SetEndTick(0);
    EXPECT_EQ(region->GetRegionEndTick(), 970);
}

TEST_F(RegionTest, ARegionOnALockedTrackKeepsItsPlace)
{
    const auto track = AddTrack("Locked");
    const auto region = Make<LowOctaveRegion>(480, 960, track);
    song->AddToList(region);
    // The track is locked after the region has joined the song, so the lock is what stops the two
    // setters. They leave both ticks alone and report nothing.
    track->SetEditable(false);
    region->SetTick(1920);
    region->SetEndTick(2400);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 960);
}

TEST_F(RegionTest, UndoingANewNumberOfAnOpenRepeatEndingRestoresThePreviousOne)
{
    const auto ending = Add<RepeatContinue>(480, 960, 0);
    // The step is opened after the region was added, so the Undo takes back the number and leaves
    // the region itself. The number it returns to is 0, the value the ending was made with.
    song->StartNewOperation("Edit", 1);
    ending->SetNumberToShow(2);
    EXPECT_EQ(ending->GetNumberToShow(), 2);
    song->Undo();
    EXPECT_EQ(ending->GetNumberToShow(), 0);
}

} // namespace
} // namespace qs::test
