/*
 * Checks a scale region's identity, the limits of its factor, the undoing of its edits and the box
 * around its mark. A scale region belongs to a stave position and never takes a track. Its factor,
 * relative flag and reach are separate properties, but changes made to them within one operation
 * are taken back together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/scaleregion.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

class ScaleRegionTest : public SongFixture {
protected:
    std::shared_ptr<ScaleRegion> Make(ScaleRegionAppliesTo appliesTo)
    {
        // The region stands at tick 480 with a factor of 150 that is relative. The call is
        // qualified because this Make hides the fixture's template of the same name.
        return SongKit::Make<ScaleRegion>(std::weak_ptr<Stave>{}, 480, 150, true, appliesTo);
    }
};

TEST_F(ScaleRegionTest, ARegionHasItsIdentityAndNeverATrack)
{
    const auto region = Make(ScaleRegionAppliesTo::EndOfLine);
    EXPECT_EQ(region->GetObjectType(), ObjectType::ScaleRegion);
    EXPECT_EQ(region->GetClassNumber(), 322);
    EXPECT_EQ(region->GetTypeName(), "ScaleRegion");
    EXPECT_EQ(region->GetListType(), 4);
    EXPECT_EQ(static_cast<int>(region->GetGroup()), 4);
    EXPECT_EQ(region->GetDisplayObjectType(), DisplayObjectType::Region);
    EXPECT_FALSE(region->IsMovable());
    EXPECT_TRUE(region->IsStaveAttribute());

    // The setter is called with a real track and has no effect, so code that sets a track on a
    // range of objects can leave this one in.
    region->SetTrack(AddTrack("Piano"));
    EXPECT_EQ(region->GetTrack(), nullptr);
}

TEST_F(ScaleRegionTest, AFactorBelowOneIsStoredAsNought)
{
    const auto region = Make(ScaleRegionAppliesTo::EndOfBar);
    for (int factor : {0, -20}) {
        // The factor goes back to 150 in each round, so the 0 read afterwards comes from the call
        // under test and not from the round before.
        region->SetFactor(150);
        region->SetFactor(factor);
        EXPECT_EQ(region->GetFactor(), 0);
    }
}

TEST_F(ScaleRegionTest, EditsAreUndoneAsOneStep)
{
    const auto region = Make(ScaleRegionAppliesTo::EndOfBar);
    song->AddToList(region);
    // The region is added before the step opens, so the Undo returns the three properties to the
    // values from Make and leaves the region in the song.
    song->StartNewOperation("Custom Space", 1);
    region->SetFactor(80);
    region->SetIsRelative(false);
    region->SetAppliesTo(ScaleRegionAppliesTo::EndOfSong);
    song->Undo();
    EXPECT_EQ(region->GetFactor(), 150);
    EXPECT_TRUE(region->GetIsRelative());
    EXPECT_EQ(region->GetAppliesTo(), ScaleRegionAppliesTo::EndOfBar);
}

TEST_F(ScaleRegionTest, TheMarkReachesFromHalfAGapLeftToThreeAndAHalfRight)
{
    // An odd gap shows the half gap rounded towards the mark.
    context.PageGeometry().SetLineGap(45);
    // Half of 45 is 22.5, which gives -22 on the left. The box is four gaps wide, so its right
    // edge is -22 + 180 = 158, and it reaches one gap up and down.
    EXPECT_EQ(test::ExtentsOf(*Make(ScaleRegionAppliesTo::EndOfBar)), (geom::Rect<int>{-22, -45, 158, 45}));
}

} // namespace
} // namespace qs::test
