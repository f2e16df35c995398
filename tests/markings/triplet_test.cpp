/*
 * Checks the kinds a tuplet reports for itself and its parts, and that edits to it are announced
 * one by one but undone together. Its two ends are placed objects with heads at fixed points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "qscore/context/ipagegeometry.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/triplet.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using Head = PlacedScoreObject::Head;

class TripletTest : public SongFixture {
protected:
    TripletTest()
    {
        context.PageGeometry().SetLineGap(20);
        context.PageGeometry().SetHeadWidth(30);
    }

    // The ends are kept in the fixture's members, so they outlive this call whatever the tuplet
    // itself holds on to. The final 3 is the number shown, which the tests read back.
    std::shared_ptr<Triplet> Bracket(StemOrientation stems, int orientation)
    {
        first = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 0, Head{100, 200, 120, stems});
        last = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 160, Head{300, 200, 120, stems});
        return Add<Triplet>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, SharpOrFlat::None,
                            MusicObjectFlags{}, orientation, 15, 15, 20, 3);
    }

    std::shared_ptr<PlacedScoreObject> first;
    std::shared_ptr<PlacedScoreObject> last;
};

TEST_F(TripletTest, ATupletHasItsOwnKindAndParts)
{
    const auto tuplet = Bracket(StemOrientation::Up, 1);
    EXPECT_EQ(tuplet->GetObjectType(), ObjectType::Triplet);
    EXPECT_EQ(tuplet->GetClassNumber(), 343);
    EXPECT_EQ(tuplet->GetTypeName(), "Triplet");
    EXPECT_TRUE(tuplet->IsTuplet());
    // The general display type is that of a tie; only the whole and its handles have types of
    // their own.
    EXPECT_EQ(tuplet->GetDisplayObjectType(), DisplayObjectType::Tie);
    EXPECT_EQ(tuplet->GetWholeDisplayType(), DisplayObjectType::Triplet);
    EXPECT_EQ(tuplet->GetLeftHandleType(), DisplayObjectType::TripletLeft);
    EXPECT_EQ(tuplet->GetRightHandleType(), DisplayObjectType::TripletRight);
    EXPECT_EQ(tuplet->GetExtraType(), DisplayObjectType::TripletExtra);
    EXPECT_EQ(JsonProperties::Of(*tuplet).at("numberToShow"), "3");
}

TEST_F(TripletTest, TheNumberSpanAndVisibilityChangeUndoablyInOneStep)
{
    const auto tuplet = Bracket(StemOrientation::Up, 1);
    announced.clear();
    // Setting the number it already shows must stay silent, and no operation has been opened yet
    // to record a change.
    tuplet->SetNumberToShow(3);
    EXPECT_TRUE(announced.empty());

    song->StartNewOperation("Edit Triplet", 1);
    const int opened = UndoCount();
    tuplet->SetNumberToShow(5);
    tuplet->SetNumberToShow(7);
    tuplet->EditSpan(4);
    tuplet->SetVisible(false);
    // Four changes give four announcements but a single undo entry, because all of them fall
    // within one open operation.
    EXPECT_EQ(UndoCount(), opened + 1);
    EXPECT_EQ(announced.size(), 4u);
    song->Undo();
    // The number goes back to 3, the value before the operation, and not to the 5 set in between.
    EXPECT_EQ(tuplet->GetNumberToShow(), 3);
    EXPECT_EQ(tuplet->GetSpan(), std::nullopt);
    EXPECT_TRUE(tuplet->IsVisible());
}

} // namespace
} // namespace qs::test
