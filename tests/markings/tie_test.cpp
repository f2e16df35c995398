/*
 * Joins two placed objects with a tie and checks its kind, how it lets go of its ends and when it
 * joins the selection. The tie knows its ends from the moment it is made, but the ends learn of it
 * separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using Head = PlacedScoreObject::Head;

class TieTest : public SongFixture {
protected:
    TieTest()
    {
        context.PageGeometry().SetLineGap(20);
        context.PageGeometry().SetHeadWidth(30);
    }

    std::shared_ptr<PlacedScoreObject> Placed(Tick tick, std::optional<Head> head)
    {
        return PlacedScoreObject::Filed(*this, tick, head);
    }

    // Both directions are linked: the tie receives its ends, and each end is told of the tie.
    // Without the two setters Disconnect would have nothing to clear on the ends.
    std::shared_ptr<Tie> Join(const std::shared_ptr<ITieable>& from, const std::shared_ptr<ITieable>& to,
                              int orientation = 0)
    {
        auto tie = Add<Tie>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, from, to, orientation, 2, 2, 4);
        from->SetTieRight(tie);
        to->SetTieLeft(tie);
        return tie;
    }

    // Member initialisers run before the constructor's body, so both objects are filed before the
    // line gap and head width are set.
    std::shared_ptr<PlacedScoreObject> first = Placed(0, Head{100, 200, 120, StemOrientation::Up});
    std::shared_ptr<PlacedScoreObject> last = Placed(240, Head{300, 200, 120, StemOrientation::Up});
};

TEST_F(TieTest, ATieIsAConnectorOfItsOwnKind)
{
    const auto tie = Join(first, last);
    EXPECT_EQ(tie->GetObjectType(), ObjectType::Tie);
    EXPECT_EQ(tie->GetClassNumber(), 338);
    EXPECT_EQ(tie->GetTypeName(), "Tie");
    EXPECT_EQ(tie->GetListType(), 2);
    EXPECT_NE(tie->GetId(), 0);
    EXPECT_EQ(tie->GetWholeDisplayType(), DisplayObjectType::Tie);
}

TEST_F(TieTest, DisconnectingLetsGoOfTheEndsThatAreLeft)
{
    auto gone = Placed(240, Head{300, 200, 120, StemOrientation::Up});
    const auto tie = Join(first, gone);
    gone.reset();
    // The song's list owns the object too, so it goes only when this list is emptied after the
    // reset. The fixture's own pointer keeps first alive.
    song->GetNoteList().clear();
    tie->Disconnect();
    EXPECT_EQ(first->GetTieRight(), nullptr);
    EXPECT_EQ(tie->GetTieFrom(), first);
}

TEST_F(TieTest, ATieFollowsEitherEndIntoTheSelectionWhateverTheFilter)
{
    const auto tie = Join(first, last);
    // With the low tick above the high one no tick fits, so only the selected end can bring the
    // tie in.
    const SelectFilter nothing{.lowTick = 1, .highTick = 0};
    tie->SelectSpecial(nothing);
    EXPECT_FALSE(song->GetSelectList().IsSelected(static_cast<const ISelectable*>(tie.get())));
    song->GetSelectList().AddObject(last);
    tie->SelectSpecial(nothing);
    EXPECT_TRUE(song->GetSelectList().IsSelected(static_cast<const ISelectable*>(tie.get())));
}

} // namespace
} // namespace qs::test
