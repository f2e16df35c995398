#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/program/pendingdisplaychanges.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"
#include "testsupport/testobjectplace.h"

namespace qs {
namespace {

class PendingDisplayChangesTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<IMusicObjectView> Object(Tick tick, int id)
    {
        auto object = test::MakeTestObject(Services(), {tick, 30});
        test::SetObjectId(*object, id);
        return object;
    }
    bool Announce(ActionType action, const std::shared_ptr<IMusicObjectView>& object)
    {
        const std::shared_ptr<const IPartOwner> owner = object;
        return pending.Add(action, object->GetId(), owner, owner.get());
    }

    PendingDisplayChanges pending;
};

TEST_F(PendingDisplayChangesTest, AnObjectsAnnouncementsMergeIntoOneChange)
{
    using enum ActionType;
    struct Case {
        std::vector<ActionType> announced;
        ActionType expected;
    };
    const std::vector<Case> cases{
        {{Refresh, Refresh, Refresh}, Refresh},
        {{Deleted, Added}, Refresh}, // refiled: the old parts go, new ones come
        {{Deleted, Refresh, Added, Refresh}, Refresh},
        {{Added}, Added},
        {{Added, Added}, Added},
        {{Added, Refresh}, Refresh},
        {{Refresh, Deleted}, Deleted},
        {{Added, Deleted}, Deleted},
        {{Deleted, Refresh}, Deleted}, // parted from a connector after its removal: still gone
    };
    for (const auto& [announced, expected] : cases) {
        const auto object = Object(480, 7);
        for (const ActionType action : announced) (void)Announce(action, object);
        const auto changes = pending.Take();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].action, expected) << "after " << announced.size() << " announcements";
        EXPECT_EQ(changes[0].id, 7);
        EXPECT_EQ(changes[0].object.lock(), object);
        EXPECT_TRUE(pending.IsEmpty());
    }
}

// Each object's change comes where its last announcement came, so that what
// one object's removal by id does cannot undo a later refresh of another.
TEST_F(PendingDisplayChangesTest, ChangesComeInTheOrderOfEachObjectsLastAnnouncement)
{
    const auto first = Object(0, 1);
    const auto second = Object(240, 2);
    EXPECT_TRUE(Announce(ActionType::Refresh, first)) << "the first change asks for the work to be done";
    EXPECT_FALSE(Announce(ActionType::Deleted, second));
    EXPECT_FALSE(Announce(ActionType::Refresh, first));

    // An object announced under another id is another piece of work.
    test::SetObjectId(*second, 3);
    EXPECT_FALSE(Announce(ActionType::Added, second));

    const auto changes = pending.Take();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].id, 2);
    EXPECT_EQ(changes[0].action, ActionType::Deleted);
    EXPECT_EQ(changes[1].id, 1);
    EXPECT_EQ(changes[2].id, 3);
    EXPECT_EQ(changes[2].action, ActionType::Added);
    EXPECT_TRUE(Announce(ActionType::Refresh, first)) << "after the work, a change asks again";
}

} // namespace
} // namespace qs
