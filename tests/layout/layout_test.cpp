/*
 * Files rulers, each covering a range of ticks, in a Layout and checks which one it finds for a
 * tick and which one is current. A listener on the fixture's notifier counts the "Current.Ruler"
 * announcements, so a test can tell a real change from a repeated or failed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscleancore/notifier.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"

namespace qs {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_connection = notifier.ConnectKey("Current.Ruler", false, [this](const std::string&) { ++announcements; });
    }

    // A ruler 500 high with a bar mark at each end: x 100 for the start tick, x 900 for the end
    // tick.
    std::shared_ptr<Ruler> Line(Tick start, Tick end, int top)
    {
        auto ruler = std::make_shared<Ruler>(nullptr, &notifier, top, top + 500, nullptr, nullptr);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        ruler->AddRuleMark({RuleMarkType::Bar, 100, start});
        ruler->AddRuleMark({RuleMarkType::Bar, 900, end});
        return ruler;
    }

    Notifier notifier;
    Layout layout{nullptr, nullptr, &notifier};
    int announcements{0};

private:
    // Declared last and so destroyed first: the listener is cut off before the counter it writes
    // to and the notifier go.
    boost::signals2::scoped_connection m_connection;
};

TEST_F(LayoutTest, KeepsRulersInStartOrderAndFindsThemByHalfOpenRange)
{
    auto second = Line(960, 1920, 700);
    auto first = Line(0, 960, 100);
    // Filed in the wrong order on purpose, so that the front ruler proves the sorting.
    layout.InsertRuler(second);
    layout.InsertRuler(first);
    EXPECT_EQ(layout.GetRulerCount(), 2);
    EXPECT_EQ(layout.GetRulers().front(), first);
    // Tick 960 ends the first ruler and starts the second, and belongs to the second. Nothing
    // starts at 1920, so no ruler holds it.
    EXPECT_EQ(layout.GetRulerForTick(960), second);
    EXPECT_EQ(layout.GetRulerForTick(1920), nullptr);
    EXPECT_EQ(layout.GetRulerTopForTick(10), 100);
    EXPECT_EQ(layout.GetRulerTopForTick(5000), -1);
    // The first ruler also has a mark for 960, at x 900; the answer 100 comes from the second.
    EXPECT_EQ(layout.GetXPosForTick(960, RuleMarkType::AtTick).value(), 100);
    EXPECT_EQ(layout.GetXPosForTick(5000, RuleMarkType::AtTick).error(), (Error{1, "expected ruler, but got nullptr"}));
    EXPECT_EQ(layout.ToString(), "tick 0, 960 y 100, 600, tick 960, 1920 y 700, 1200");
}

TEST_F(LayoutTest, AnnouncesOnlyARealChangeOfTheCurrentRuler)
{
    auto first = Line(0, 960, 100);
    auto second = Line(960, 1920, 700);
    layout.InsertRuler(first);
    layout.InsertRuler(second);
    layout.SetCurrentRuler(first);
    layout.SetCurrentRuler(first);
    EXPECT_EQ(announcements, 1);
    layout.SetCurrentRulerFromTick(1000);
    EXPECT_EQ(layout.GetCurrentRuler(), second);
    // No ruler holds tick 5000, so the current one stays and nothing is announced.
    layout.SetCurrentRulerFromTick(5000);
    EXPECT_EQ(layout.GetCurrentRuler(), second);
    EXPECT_EQ(announcements, 2);
    // Clearing also drops the current ruler, which counts as the third change.
    layout.ClearRulers();
    EXPECT_EQ(layout.GetCurrentRuler(), nullptr);
    EXPECT_EQ(layout.GetRulerCount(), 0);
    EXPECT_EQ(announcements, 3);
    layout.SetCurrentRulerFromTick(0);
    EXPECT_EQ(layout.GetCurrentRuler(), nullptr);
}

} // namespace
} // namespace qs
