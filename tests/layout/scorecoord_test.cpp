/*
 * Checks how a ScoreCoord compares, prints and moves. It shares ownership of its ruler but holds
 * its stave weakly, so a stave from MakeNamed counts only as long as the test itself keeps it
 * alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "qscore/base/scorecoord.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/scorecoordtext.h"
#include "testsupport/songfixture.h"

namespace qs {
namespace {

class ScoreCoordTest : public test::SongFixture {
protected:
    std::shared_ptr<Stave> MakeNamed(const std::string& name) { return MakeStave(name, 0); }

    std::shared_ptr<Ruler> ruler = std::make_shared<Ruler>(nullptr, &notifier, 100, 900, nullptr, nullptr);
};

TEST_F(ScoreCoordTest, DefaultIsInvalidAndDiffersFromAnyMadeOne)
{
    const ScoreCoord none;
    EXPECT_FALSE(none.isValid);
    // Ticks, pitches and the empty ruler and stave all agree here, so isValid alone makes the two
    // differ.
    EXPECT_NE(none, (ScoreCoord{0, nullptr, nullptr, 0}));
    EXPECT_EQ(FormatScoreCoord(none), "tick 0 ruler ? stave ? pitch 0 invalid");
}

TEST_F(ScoreCoordTest, ComparesEveryPartAndDeletedStavesAsNone)
{
    auto oboe = MakeNamed("Oboe");
    const ScoreCoord here{480, ruler, oboe, 35};
    EXPECT_EQ(here, (ScoreCoord{480, ruler, oboe, 35}));
    EXPECT_NE(here, (ScoreCoord{481, ruler, oboe, 35}));
    EXPECT_NE(here, (ScoreCoord{480, nullptr, oboe, 35}));
    // Staves compare by identity: a second one of the same name is another stave.
    EXPECT_NE(here, (ScoreCoord{480, ruler, MakeNamed("Oboe"), 35}));
    EXPECT_NE(here, (ScoreCoord{480, ruler, oboe, 36}));

    // The temporary stave dies at the end of this statement, so by the comparison both weak
    // references have expired and count as equal.
    ScoreCoord first{480, ruler, MakeNamed("Gone"), 35};
    ScoreCoord second{480, ruler, MakeNamed("Also gone"), 35};
    EXPECT_EQ(first, second);
    EXPECT_EQ(FormatScoreCoord(here), "tick 480 ruler tick 0, 0 y 100, 900 stave Oboe pitch 35 valid");
    EXPECT_EQ(FormatScoreCoord(first), "tick 480 ruler tick 0, 0 y 100, 900 stave ? pitch 35 valid");
}

TEST_F(ScoreCoordTest, MovingEmptiesOnlyLineAndStave)
{
    auto oboe = MakeNamed("Oboe");
    ScoreCoord source{480, ruler, oboe, 35};
    const ScoreCoord target = std::move(source);
    EXPECT_EQ(target.ruler, ruler);
    EXPECT_EQ(target.stave.lock(), oboe);
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point.
    EXPECT_EQ(source.ruler, nullptr);
    EXPECT_EQ(source.stave.lock(), nullptr);
    // Plain values are copied by a move, so the source still calls itself valid although its ruler
    // and stave are gone.
    EXPECT_EQ(source.tick, 480);
    EXPECT_EQ(source.pitch, 35);
    EXPECT_TRUE(source.isValid);
    // NOLINTEND(bugprone-use-after-move)
}

} // namespace
} // namespace qs
