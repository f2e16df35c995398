/*
 * Tests the behaviour that musical objects inherit from their common base, mostly through a small
 * test object that belongs to no song. Covered are the sort key, the played length, the lock of a
 * track, undo copies with their links, and which changes are announced. The fixture subscribes to
 * the notifier before each test and records the action of each announcement, so a test can compare
 * the exact sequence. Tests that need a filed object use the kit's own song, and the last ones
 * read the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscore/objects/filingplace.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::TestScoreObject;

class MusicObjectImplTest : public ::testing::Test, public test::SongKit {
public:
    void SetUp() override
    {
        m_connection = notifier.ConnectPersistable(
            [this](ActionType action, const IPersistable*) { m_actions.push_back(action); });
    }

    // The object gets neither track nor stave, so no lock applies to it and its key and length
    // depend on the given numbers alone.
    std::shared_ptr<TestScoreObject> Make(Tick tick, NotePitch pitch, Tick duration = 0)
    {
        return MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{tick, pitch, duration, {}, {}});
    }

    const std::vector<ActionType>& Announcements() const { return m_actions; }
    void ForgetAnnouncements() { m_actions.clear(); }

private:
    // Members are destroyed in reverse order, so the connection, declared last, is cut while the
    // vector its callback writes to still exists.
    std::vector<ActionType> m_actions;
    boost::signals2::scoped_connection m_connection;
};

struct KeyCase {
    Tick tick;
    NotePitch pitch;
    unsigned key;
};

class SortKey : public MusicObjectImplTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SortKey, IsTickTimes200PlusPitchPlus300)
{
    EXPECT_EQ(Make(GetParam().tick, GetParam().pitch)->GetKey(), GetParam().key);
}

// For tick 480 and pitch 30 the key is 96000 + 30 + 300 = 96330. An object without a place, at -1
// and -1, gets -200 - 1 + 300 = 99, which sorts before tick 0. For 30,000,000 the sum
// 6,000,000,305 wraps to 1,705,033,009.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortKey,
    ::testing::Values(KeyCase{480, 30, 480u * 200 + 30 + 300}, KeyCase{-1, -1, 99u}, KeyCase{0, 0, 300u},
                      // Far ticks wrap to 32 bits instead of overflowing.
                      KeyCase{30'000'000, 5, static_cast<unsigned>(std::uint64_t{30'000'000} * 200 + 305)}));

struct PlayDurationCase {
    Tick duration;
    int playDurationTickOffset;
    int tripletFlag;
    Tick played;
};

class PlayDuration : public MusicObjectImplTest, public ::testing::WithParamInterface<PlayDurationCase> {};

TEST_P(PlayDuration, FollowsOffsetThenTupletThenLength)
{
    const auto& c = GetParam();
    auto object = Make(0, 30, c.duration);
    object->SetPlayDurationTickOffset(c.playDurationTickOffset);
    object->SetTripletFlag(c.tripletFlag);
    EXPECT_EQ(object->GetPlayDuration(), c.played);
}

// An offset other than 0 is added to the written length and the tuplet flag is then ignored: 240 -
// 80 = 160 and 240 + 10 = 250, both with the flag set. Without an offset the flag gives two
// thirds, rounded down, so 100 becomes 66. A length of 0 stays 0 unless an offset is given.
INSTANTIATE_TEST_SUITE_P(Durations, PlayDuration,
                         ::testing::Values(PlayDurationCase{240, 0, 0, 240}, PlayDurationCase{240, 0, 1, 160},
                                           PlayDurationCase{100, 0, 1, 66}, PlayDurationCase{240, -80, 1, 160},
                                           PlayDurationCase{240, 10, 1, 250}, PlayDurationCase{0, 0, 1, 0},
                                           PlayDurationCase{0, 5, 0, 5}));

std::shared_ptr<Track> MakeTestTrack(MusicObjectImplTest& test, const std::string& name, bool isEditable)
{
    return test.MakeTrack({.name = name, .isEditable = isEditable});
}

// A locked track refuses every change silently; an object without a track is never refused.
TEST_F(MusicObjectImplTest, ALockedTrackRefusesChanges)
{
    auto locked = MakeTestTrack(*this, "Locked", false);
    auto object = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{0, 30, 0, locked, {}});
    object->SetValue(5);
    object->SetXAdjust(4.0);
    // Even leaving the track is refused, so an object cannot escape the lock by dropping the track
    // that holds it.
    object->SetTrack(nullptr);
    object->SetPitchAndAccidental({31, SharpOrFlat::Sharp});
    EXPECT_EQ(object->GetValue(), 0);
    EXPECT_EQ(object->GetXAdjust(), 0);
    EXPECT_EQ(object->GetTrack(), locked);
    EXPECT_EQ(object->GetAccidental(), SharpOrFlat::None);
    EXPECT_TRUE(Announcements().empty());

    auto free = Make(0, 30);
    // The track was already null, and a refresh is announced all the same; the link setters, by
    // contrast, stay silent when nothing changes.
    free->SetTrack(nullptr);
    EXPECT_EQ(Announcements(), (std::vector<ActionType>{ActionType::Refresh}));
}

TEST_F(MusicObjectImplTest, ACopyIsTheSameObjectAndSharesItsConnectors)
{
    auto tie = Make(-1, -1);
    auto object = Make(240, 30);
    object->SetId(3);
    object->SetTieLeft(tie);
    auto copy = std::dynamic_pointer_cast<TestScoreObject>(object->CloneForUndo());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetId(), 3);
    EXPECT_EQ(copy->GetLastOpCount(), object->GetLastOpCount());
    EXPECT_TRUE(copy->IsSameObject(*object));
    // The copy points to the very same tie. Connectors are shared, not cloned along with the
    // object.
    EXPECT_EQ(copy->GetTieLeft(), tie);
    EXPECT_EQ(copy->GetTick(), 240);
}

// An undo copy must keep the links the object had when it was taken.
TEST_F(MusicObjectImplTest, ACopyKeepsItsLinksWhenTheOriginalsChange)
{
    auto tie = Make(-1, -1);
    auto beam = Make(-1, -1);
    auto object = Make(240, 30);
    object->SetTieLeft(tie);
    auto copy = std::dynamic_pointer_cast<TestScoreObject>(object->CloneForUndo());
    ASSERT_NE(copy, nullptr);
    // The connector is shared but the set of links is not: changing the original's links must not
    // reach the copy, or undo would restore the new state.
    object->SetTieLeft(nullptr);
    object->SetBeam(beam);
    EXPECT_EQ(copy->GetTieLeft(), tie);
    EXPECT_EQ(copy->GetBeam(), nullptr);
    // Copying back replaces the links as a whole, so the tie returns and the beam, which the copy
    // never had, is removed.
    object->CopyFrom(*copy);
    EXPECT_EQ(object->GetTieLeft(), tie);
    EXPECT_EQ(object->GetBeam(), nullptr);
}

TEST_F(MusicObjectImplTest, ClearingALinkThatWasNeverSetIsNoChange)
{
    auto object = Make(0, 30);
    object->SetBeam(nullptr);
    object->SetTieRight(nullptr);
    // Null on an absent link is silent, and the links still compare equal to a default set.
    EXPECT_TRUE(Announcements().empty());
    EXPECT_EQ(object->GetLinks(), MusicObjectLinks{});
}

TEST_F(MusicObjectImplTest, DebugTextNamesTypeAndTick)
{
    std::ostringstream out;
    Make(480, 30)->ToDebugString(out);
    EXPECT_EQ(out.str(), "object type 15 Tick 480\n");
}

TEST_F(MusicObjectImplTest, PlainSettersAnnounceOnlyRealChanges)
{
    auto object = Make(0, 30);
    object->ClearObjectChanged();
    object->SetTripletFlag(0);
    object->SetXAdjust(0.0);
    EXPECT_TRUE(Announcements().empty());
    object->SetXAdjust(2.5);
    // The adjustment is kept as a whole number, and 2.5 is rounded up instead of being cut to 2.
    EXPECT_EQ(object->GetXAdjust(), 3);
    object->SetPlayTickOffset(7);
    EXPECT_EQ(Announcements(), (std::vector<ActionType>{ActionType::Refresh, ActionType::Refresh}));
}

// A copy takes its place, pitch and triplet timing before any page shows it:
// only its filing is announced, and a later edit of it as ever.
TEST_F(MusicObjectImplTest, ACopyFiledWhereAToolPlacedItIsAnnouncedOnlyAsAdded)
{
    const auto track = AddTrack("Piano");
    const auto stave = AddStave("Piano", 0, ClefType::Treble);
    const auto original = MakeNote({.tick = 0, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    // Drops whatever the setup announced, so that the list checked below starts with the filing of
    // the copy.
    ForgetAnnouncements();
    const auto copy =
        FileCopyAt(*original, {.tick = 480, .track = track, .stave = stave, .pitch = 33, .asTriplet = true});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(song->IsInSong(copy));
    EXPECT_EQ(copy->GetTick(), 480);
    EXPECT_EQ(copy->GetPitch(), 33);
    // The copy keeps the written length of 240, and as a triplet it plays 240 * 2 / 3 = 160.
    EXPECT_EQ(copy->GetPlayDuration(), 160);
    EXPECT_EQ(Announcements(), (std::vector<ActionType>{ActionType::Added}));
    ForgetAnnouncements();
    copy->SetPitch(34);
    // Looks for a refresh anywhere in the list, so further announcements from the pitch change do
    // not fail the test.
    EXPECT_NE(std::ranges::find(Announcements(), ActionType::Refresh), Announcements().end());
}

TEST_F(MusicObjectImplTest, DetachingAnnouncesTheRemoval)
{
    auto object = Make(0, 30);
    EXPECT_EQ(object->DetachObject(nullptr, 0), 8);
    EXPECT_EQ(object->SplitAtObject(nullptr, 0), 4);
    // Both calls announce a deletion although they are given null and the object was never filed
    // in a song.
    EXPECT_EQ(Announcements(), (std::vector<ActionType>{ActionType::Deleted, ActionType::Deleted}));
}

TEST_F(MusicObjectImplTest, OperationsAClassMustSupplyWarnInTheBase)
{
    test::LogCapture log;
    auto object = Make(0, 30);
    // The qualified name bypasses virtual dispatch, so the base version runs whatever the test
    // object's class overrides.
    object->MusicObjectImpl::BuildUndoObject();
    object->MusicObjectImpl::RestoreUndoData(object->CloneForUndo());
    for (const char* operation : {"BuildUndoObject", "RestoreUndoData"}) {
        EXPECT_EQ(log.Count(std::string("warning: Undefined ") + operation + " called for object type m_objectType."),
                  1u)
            << operation;
    }
}

// A lost song is reported from the operation that needed it, so that the log
// names the one that failed; an object outliving its song is only a debug note.
TEST_F(MusicObjectImplTest, ALostSongIsReportedByTheOperationThatNeededIt)
{
    test::LogCapture log;
    // The temporary object dies at the end of this statement, so its destructor logs after
    // SetTrackFromName and within the life of the capture. That fixes the order of the two
    // records: first the error, then the debug note.
    Make(0, 30)->SetTrackFromName("Piano");
    std::vector<test::CapturedRecord> lost;
    for (const auto& record : log.Records()) {
        // Other log messages are skipped, so the count below covers lost songs alone.
        if (record.message == "attempting to lock song") lost.push_back(record);
    }
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].severity, logger::error);
    EXPECT_NE(lost[0].function.find("MusicObjectImpl::SetTrackFromName"), std::string::npos) << lost[0].function;
    EXPECT_EQ(lost[1].severity, logger::debug);
    EXPECT_NE(lost[1].function.find("MusicObjectImpl::~MusicObjectImpl"), std::string::npos) << lost[1].function;
}

} // namespace
} // namespace qs
