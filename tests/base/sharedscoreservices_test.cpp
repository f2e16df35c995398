#include "qscore/base/sharedscoreservices.h"

#include <gtest/gtest.h>

#include <memory>

namespace qs {
namespace {

// The services are only compared and handed back, never used: stand-ins do.
struct StandIns {
    int settings{0};
    int otherSettings{0};
    int notifier{0};
    int otherNotifier{0};
    int undo{0};
    std::shared_ptr<int> songOwner = std::make_shared<int>(1);
    std::shared_ptr<int> otherSongOwner = std::make_shared<int>(2);

    // The aliasing constructor shares the owner's count but stores a null pointer, so such a song
    // expires with its owner and can be told from another by owner only.
    static std::shared_ptr<ISong> SongOf(const std::shared_ptr<int>& owner) { return {owner, nullptr}; }

    ScoreServices For(const std::shared_ptr<int>& owner, int* notifierStandIn) const
    {
        return For(owner, notifierStandIn, &settings);
    }

    ScoreServices For(const std::shared_ptr<int>& owner, int* notifierStandIn, const int* settingsStandIn) const
    {
        return ScoreServices{SongOf(owner), reinterpret_cast<INotifier*>(notifierStandIn),
                             reinterpret_cast<IUndoManager*>(const_cast<int*>(&undo)), nullptr,
                             reinterpret_cast<const IScoreSettings*>(settingsStandIn)};
    }
};

// Two weak pointers match when neither owner orders before the other, which still works after the
// song has expired and lock() would give null.
bool SameSong(const std::weak_ptr<ISong>& a, const std::weak_ptr<ISong>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

TEST(SharedScoreServices, ObjectsWithTheSameServicesShareOneSetAndOthersHaveTheirOwn)
{
    StandIns in;
    const SharedScoreServices first(in.For(in.songOwner, &in.notifier));
    const SharedScoreServices second(in.For(in.songOwner, &in.notifier));
    const SharedScoreServices otherSong(in.For(in.otherSongOwner, &in.notifier));
    const SharedScoreServices otherNotifier(in.For(in.songOwner, &in.otherNotifier));
    const SharedScoreServices otherSettings(in.For(in.songOwner, &in.notifier, &in.otherSettings));

    EXPECT_TRUE(first.IsSameSet(second));
    EXPECT_FALSE(first.IsSameSet(otherSong));
    EXPECT_FALSE(first.IsSameSet(otherNotifier));
    EXPECT_FALSE(otherSong.IsSameSet(otherNotifier));
    EXPECT_FALSE(first.IsSameSet(otherSettings));

    // Each answers with the services it was made with.
    EXPECT_TRUE(SameSong(first.Get().song, StandIns::SongOf(in.songOwner)));
    EXPECT_TRUE(SameSong(otherSong.Get().song, StandIns::SongOf(in.otherSongOwner)));
    EXPECT_EQ(otherNotifier.Get().notifier, reinterpret_cast<INotifier*>(&in.otherNotifier));
    EXPECT_EQ(first.Get().settings, reinterpret_cast<const IScoreSettings*>(&in.settings));
    EXPECT_EQ(first.Get().undoManager, reinterpret_cast<IUndoManager*>(&in.undo));
}

TEST(SharedScoreServices, ASetOutlivesItsSongAndFollowsCopiesAndAssignments)
{
    StandIns in;
    SharedScoreServices kept(in.For(in.songOwner, &in.notifier));
    SharedScoreServices moved(in.For(in.otherSongOwner, &in.notifier));
    {
        const SharedScoreServices copy(kept);
        EXPECT_TRUE(copy.IsSameSet(kept));
    }
    // Lets go of the only handle to the other song's set, so the self-assignment below is tried on
    // a set that is shared.
    moved = kept;
    EXPECT_TRUE(moved.IsSameSet(kept));
    moved = moved;
    EXPECT_TRUE(SameSong(moved.Get().song, StandIns::SongOf(in.songOwner)));

    // The song goes; its objects still hold their set and see it gone, and a
    // new song at the same services gets a set of its own.
    const std::weak_ptr<ISong> gone = StandIns::SongOf(in.songOwner);
    in.songOwner.reset();
    EXPECT_TRUE(kept.Get().song.expired());
    EXPECT_TRUE(SameSong(kept.Get().song, gone));
    in.songOwner = std::make_shared<int>(3);
    const SharedScoreServices fresh(in.For(in.songOwner, &in.notifier));
    EXPECT_FALSE(fresh.IsSameSet(kept));
    EXPECT_FALSE(fresh.Get().song.expired());
}

} // namespace
} // namespace qs
