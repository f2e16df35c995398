// The play bar: a scroll by the mouse moves the player once, when the button
// comes up, and shows nothing in the read-out meanwhile.
#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/panes/playbar.h"

namespace qs {
namespace {

class PlayBarTest : public ::testing::Test {
protected:
    PlayBarTest()
    {
        bar.resize(400, 17);
        bar.UpdateRange(64000, -1);
    }

    Notifier notifier;
    std::vector<std::string> shown;
    std::vector<Tick> jumps;
    PlayBar bar{notifier, [this](Tick tick) { shown.push_back(std::to_string(tick)); },
                [this](Tick tick) { jumps.push_back(tick); }, nullptr};
};

TEST_F(PlayBarTest, AClickOnTheTrackOrAnArrowMovesThePlayerOnceWhenTheButtonComesUp)
{
    // Right of the thumb: a page step (1060 units of 3 ticks).
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(300, 8));
    EXPECT_TRUE(bar.IsDragging());
    EXPECT_TRUE(jumps.empty()) << "not while the button is down";
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(300, 8));
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_EQ(jumps, std::vector<Tick>{3180});
    EXPECT_TRUE(shown.empty()) << "a step by the mouse shows nothing in the read-out";

    // The right arrow: a line step.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(396, 8));
    EXPECT_EQ(jumps, (std::vector<Tick>{3180, 3498}));
}

TEST_F(PlayBarTest, AStepByTheKeysShowsItsPositionAndLeavesThePlayer)
{
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(shown, std::vector<std::string>{"318"});
    EXPECT_TRUE(jumps.empty());
}

TEST_F(PlayBarTest, EachWheelStepIsALineStepThatMovesThePlayer)
{
    const auto turn = [this](int delta) {
        QWheelEvent wheel(QPointF(200, 8), bar.mapToGlobal(QPointF(200, 8)), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
    };
    turn(-120);
    EXPECT_EQ(shown, std::vector<std::string>{"318"});
    EXPECT_EQ(jumps, std::vector<Tick>{318});
    // A fine wheel moves once its turns make a whole step.
    turn(60);
    EXPECT_EQ(jumps.size(), 1U);
    turn(60);
    EXPECT_EQ(jumps, (std::vector<Tick>{318, 0}));
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(PlayBarTest, ThePlayersPositionMovesTheThumbUnlessTheHandIsOnTheBar)
{
    notifier.Notify("Play.Tick", std::string("3000"));
    QApplication::processEvents();
    EXPECT_EQ(bar.value(), 1000);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(396, 8));
    notifier.Notify("Play.Tick", std::string("6000"));
    QApplication::processEvents();
    EXPECT_NE(bar.value(), 2000);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(396, 8));
}

} // namespace
} // namespace qs
