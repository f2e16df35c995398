/*
 * Builds single display parts and checks what they report and where they can be hit. The fixture
 * makes an owner with or without a track, then a part of fixed geometry for it. A hit depends on
 * three things varied here: the tested square, the part's type and whether the owner's track is
 * editable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "displaykit.h"
#include "qscore/display/displayobject.h"
#include "qscore/objects/imusicobjectview.h"
#include "testsupport/kitviews.h"
#include "testsupport/testobjectplace.h"

namespace qs {
namespace {

class DisplayObjectTest : public ::testing::Test, public test::DisplayKit {
protected:
    // The fixture holds one track at a time: each call replaces the one made before, and withTrack
    // false clears it.
    std::shared_ptr<IMusicObjectView> Object(bool editableTrack, bool withTrack = true)
    {
        m_track =
            withTrack
                ? MakeTrack({.name = "t", .velocity = 100, .accidental = SharpOrFlat{}, .isEditable = editableTrack})
                : nullptr;
        return test::MakeTestObject(ServicesWithoutSong(), {.track = m_track});
    }

    // The anchor (100, 200) is the centre of a rectangle reaching 20 units to each side, so a
    // square can meet the rectangle and still miss the anchor.
    static std::shared_ptr<IDisplayable> Part(const std::shared_ptr<IPartOwner>& object, DisplayObjectType type)
    {
        return std::make_shared<DisplayObject>(geom::Point<int>{100, 200}, geom::Rect<int>{80, 180, 120, 220}, object,
                                               type, nullptr, 480);
    }

private:
    std::shared_ptr<Track> m_track;
};

TEST_F(DisplayObjectTest, KeepsWhatItWasMadeWith)
{
    auto object = Object(true);
    auto part = Part(object, DisplayObjectType::Note);
    EXPECT_EQ(part->GetPosition(), (geom::Point<int>{100, 200}));
    EXPECT_EQ(part->GetRect(), (geom::Rect<int>{80, 180, 120, 220}));
    EXPECT_EQ(part->GetMusicObject(), object);
    EXPECT_EQ(part->GetType(), DisplayObjectType::Note);
    EXPECT_EQ(part->GetTick(), 480);
    EXPECT_EQ(part->GetRuler(), nullptr);
}

TEST_F(DisplayObjectTest, HitsOnlyOnTheAnchorPointWithEdgesIncluded)
{
    auto part = Part(Object(true), DisplayObjectType::Note);
    EXPECT_TRUE(part->HitTest({95, 195, 105, 205}));
    // Here the anchor is the square's top left corner, and in the next line its bottom right one.
    EXPECT_TRUE(part->HitTest({100, 200, 110, 210}));
    EXPECT_TRUE(part->HitTest({90, 190, 100, 200}));
    // Overlaps the part's rectangle but not its anchor.
    EXPECT_FALSE(part->HitTest({81, 181, 90, 190}));
}

TEST_F(DisplayObjectTest, HitTestFollowsTheTypesBandAndTheTrack)
{
    const geom::Rect<int> square{95, 195, 105, 205};
    EXPECT_FALSE(Part(Object(true), DisplayObjectType::StaveBar)->HitTest(square));
    // A region's end part counts as a handle.
    EXPECT_TRUE(Part(Object(true), DisplayObjectType::RegionEnd)->HitTest(square));
    EXPECT_TRUE(Part(Object(true), DisplayObjectType::TieLeft)->HitTest(square));
    // The same square hits a Note when the track is editable or when there is no track at all, but
    // not when the track is locked.
    EXPECT_FALSE(Part(Object(false), DisplayObjectType::Note)->HitTest(square));
    EXPECT_TRUE(Part(Object(true, false), DisplayObjectType::Note)->HitTest(square));
}

TEST_F(DisplayObjectTest, KeepsAnUnnamedTypeAndAWorkingSelfReference)
{
    auto part = Part(Object(true), DisplayObjectType{5});
    EXPECT_EQ(part->GetType(), DisplayObjectType{5});
    auto self = std::dynamic_pointer_cast<DisplayObject>(part);
    ASSERT_NE(self, nullptr);
    // shared_from_this throws unless a shared_ptr owns the object, so this also shows that
    // make_shared set up the self reference.
    EXPECT_EQ(self->shared_from_this(), self);
}

} // namespace
} // namespace qs
