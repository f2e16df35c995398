/*
 * Checks what a slur reports about itself, the properties it writes, how it is tied to the two
 * objects it joins, and how its shape values are limited. The fixture puts two objects in the song
 * at ticks 480 and 960, and Join creates a slur between them and links both ends back to it. The
 * tests then read the slur directly, through its written properties, or through the links held by
 * its ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/ipagegeometry.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/slur.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class SlurTest : public SongFixture {
protected:
    SlurTest()
    {
        song->AddToList(first);
        song->AddToList(last);
    }

    // The trailing numbers are orientation 1, start gap 2, end gap 3 and middle offset 20. The
    // links on both objects are set here by hand, and the disconnecting test depends on them.
    std::shared_ptr<Slur> Join()
    {
        auto slur = Add<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, last, 1, 2, 3, 20);
        first->SetSlurRight(slur);
        last->SetSlurLeft(slur);
        return slur;
    }

    std::shared_ptr<TestScoreObject> first = Object(480);
    std::shared_ptr<TestScoreObject> last = Object(960);
};

TEST_F(SlurTest, ASlurIsAConnectorWithItsOwnIdentityAndWritesItsShape)
{
    const auto slur = Join();
    EXPECT_EQ(slur->GetObjectType(), ObjectType::Slur);
    EXPECT_EQ(slur->GetClassNumber(), 325);
    EXPECT_EQ(slur->GetTypeName(), "Slur");
    EXPECT_EQ(slur->GetListType(), 2);
    EXPECT_EQ(slur->GetDisplayObjectType(), DisplayObjectType::Tie);
    // A slur has no tick or pitch of its own and answers -1 for both; its place comes from the
    // objects at its ends.
    EXPECT_EQ(slur->GetTick(), -1);
    EXPECT_EQ(slur->GetPitch(), -1);
    EXPECT_EQ(slur->GetFirstAttached(), first);

    const auto json = JsonProperties::Of(*slur);
    EXPECT_EQ(json.at("startGap"), "2");
    EXPECT_EQ(json.at("endGap"), "3");
    EXPECT_EQ(json.at("midOffset"), "20");
    EXPECT_EQ(json.at("startHorizOffset"), "0");
    EXPECT_EQ(json.at("tieFrom"), std::to_string(first->GetId()));
    EXPECT_EQ(json.at("tieTo"), std::to_string(last->GetId()));
}

TEST_F(SlurTest, AnEndThatIsGoneIsWrittenAsNought)
{
    // This object is not added to the song, so the reset below lets it go. The slur must not keep
    // its ends alive: the lost end is written as id 0, and the left end then counts as invalid
    // too, although first still exists.
    auto gone = Object(1440);
    const auto slur = Make<Slur>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, first, gone, 0, 0, 0, 20);
    EXPECT_TRUE(slur->IsLeftEndValid());
    gone.reset();
    EXPECT_EQ(JsonProperties::Of(*slur).at("tieTo"), "0");
    EXPECT_FALSE(slur->IsLeftEndValid());
    EXPECT_FALSE(slur->IsRightEndValid());
}

TEST_F(SlurTest, DisconnectingClearsOnlyTheEndsSlurLinks)
{
    const auto slur = Join();
    const auto tie = Object(0);
    // A tie on the same side of the same object shows that Disconnect clears the slur link without
    // touching its neighbour.
    first->SetTieRight(tie);
    slur->Disconnect();
    EXPECT_EQ(first->GetSlurRight(), nullptr);
    EXPECT_EQ(last->GetSlurLeft(), nullptr);
    EXPECT_EQ(first->GetTieRight(), tie);
}

TEST_F(SlurTest, ShapeValuesAreKeptWithinTheirLimits)
{
    const auto slur = Join();
    // Values outside the default limits are moved to the nearest bound: 500 becomes 100, 0 becomes
    // 5, a gap of -7 becomes 0 and a sideways offset of -300 becomes -200.
    slur->SetMidOffset(500, CurveLimits{});
    EXPECT_EQ(slur->GetMidOffset(), 100);
    slur->SetMidOffset(0, CurveLimits{});
    EXPECT_EQ(slur->GetMidOffset(), 5);
    slur->SetStartGap(-7, CurveLimits{});
    EXPECT_EQ(slur->GetStartGap(), 0);
    slur->SetEndHorizOffset(-300, CurveLimits{});
    EXPECT_EQ(slur->GetEndHorizOffset(), -200);

    // Asking again beyond the limit is still a change: it records and announces.
    slur->SetMidOffset(100, CurveLimits{});
    // Clearing here drops the announcement from the previous call. The stored value is already 100
    // and 500 is limited to 100, so the one announcement counted comes from a call that leaves the
    // value the same.
    announced.clear();
    slur->SetMidOffset(500, CurveLimits{});
    EXPECT_EQ(announced.size(), 1U);
}

} // namespace
} // namespace qs::test
