/*
 * Checks how the tool manager changes, announces and serves the current music tool. Choosing a
 * number builds a tool through the factory and announces its name, while an unknown number or the
 * current one has no effect. Once its connections are set up, the manager passes notifications on
 * to whichever tool is current. Leaving a tool also releases its MIDI output and ends the sounding
 * of dragged notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/messagetype.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/musictooltype.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolfactory.h"
#include "qscore/tools/musictoolmanager.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/offeredtool.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

class MusicToolManagerTest : public ::testing::Test, public test::TestContext {
protected:
    MusicToolManagerTest()
    {
        connection = notifier.ConnectKey("Context.MusicTool", false,
                                         [this](const std::string& name) { announced.push_back(name); });
    }

    // Must stand before the manager, whose initializer already asks it for the factory.
    test::OfferedTool offered;
    MusicToolManager manager{&context, &notifier, {}, offered.Factory()};
    std::vector<std::string> announced;
    boost::signals2::scoped_connection connection;
};

// Four choices give three names: choosing 1 again keeps the same tool object and announces
// nothing. Tool 5, the inverted tie, shows the tie cursor.
TEST_F(MusicToolManagerTest, ChoosingAToolBuildsItOnceAndAnnouncesItsName)
{
    manager.SetCurrentTool(1);
    const auto pointer = manager.GetCurrentTool();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->GetCursor(), ToolCursor::Arrow);
    manager.SetCurrentTool(1);
    EXPECT_EQ(manager.GetCurrentTool(), pointer);
    manager.SetCurrentTool(4);
    manager.SetCurrentTool(5);
    EXPECT_EQ(manager.GetCurrentToolType(), 5);
    EXPECT_EQ(manager.GetCurrentTool()->GetCursor(), ToolCursor::Tie);
    EXPECT_EQ(announced, (std::vector<std::string>{"Pointer", "Tie", "InvertedTie"}));
}

// Tools are built for the numbers 1 to 14. The number 15 has a name, "Player", but the factory
// returns nothing for it, so the manager stays with tool 1 and announces no change.
TEST_F(MusicToolManagerTest, AnUnknownToolNumberKeepsTheCurrentTool)
{
    manager.SetCurrentTool(1);
    for (int number : {0, 15, 16, -1}) {
        manager.SetCurrentTool(number);
        EXPECT_EQ(manager.GetCurrentToolType(), 1) << number;
    }
    EXPECT_EQ(announced.size(), 1U);
    EXPECT_FALSE(CreateMusicTool(&context, &notifier, {}, 15));
    for (int number = 1; number <= 14; ++number) {
        auto tool = CreateMusicTool(&context, &notifier, {}, number);
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->GetToolType(), number);
    }
}

TEST_F(MusicToolManagerTest, NoticesReachTheCurrentTool)
{
    // Notes each notice as a short text, so that one list shows both which method was reached and
    // in what order.
    struct Tool : BasicTool {
        Tool() : BasicTool(nullptr, nullptr, {}, 13) {}
        void OnPageScroll(const std::string& text) override { seen.push_back("scroll " + text); }
        void UpdateUserCursor(const SignalType& signal) override
        {
            seen.push_back("paint " + std::to_string(static_cast<int>(signal)));
        }
        void SetTextPosition(const geom::Point<int>& p) override { seen.push_back("marker " + std::to_string(p.x)); }
        void OnChar(const std::string& text) override { seen.push_back("char " + text); }
        std::vector<std::string> seen;
    };
    manager.SetupConnections();
    notifier.Notify("StatusEdit.Char", "a"); // no tool yet: ignored
    // Puts a tool made by the test into the manager's hands, which allows its notes to be read
    // afterwards.
    const auto tool = offered.Choose(manager, std::make_shared<Tool>());
    notifier.Notify("PageWindow.Scroll", "start");
    notifier.Notify(SignalType::BeforePaint);
    notifier.Notify(SignalType::AfterPaint);
    notifier.Notify(MessageType::MarkerPoint, geom::Point<int>{5, 6});
    notifier.Notify("StatusEdit.Char", "ab");
    // The signal before painting has the value 2 and the one after it 3. Of the marker point just
    // the x is noted.
    EXPECT_EQ(tool->seen, (std::vector<std::string>{"scroll start", "paint 2", "paint 3", "marker 5", "char ab"}));
}

TEST_F(MusicToolManagerTest, SwitchingToolsClosesTheNotePlayerAndStopsSoundingDraggedNotes)
{
    std::vector<std::string> sounding;
    // Declared after the list it fills by reference, so it disconnects before that list is
    // destroyed.
    const boost::signals2::scoped_connection watch = notifier.ConnectKey(
        "Context.PlayNoteWhenDragging", false, [&](const std::string& value) { sounding.push_back(value); });
    manager.SetCurrentTool(2);
    context.EditSettings().SetPlayNoteWhenDragging(true);
    manager.SetCurrentTool(2);
    EXPECT_TRUE(context.EditSettings().GetPlayNoteWhenDragging()) << "the same tool again changes nothing";
    auto output = std::make_shared<test::MemoryMidiOutput>();
    manager.GetCurrentTool()->SetMidiOutHandle(output);
    // One owner is the test, the other the note tool.
    EXPECT_EQ(output.use_count(), 2);
    // Someone still holding the old tool does not keep its note player open.
    const auto heldNoteTool = manager.GetCurrentTool();
    manager.SetCurrentTool(1);
    // Falls to one although the old tool is still alive, so the handle is cleared by the switch
    // itself and does not wait for the tool's destruction.
    EXPECT_EQ(output.use_count(), 1);
    EXPECT_EQ(heldNoteTool->GetMidiOutHandle(), nullptr);
    EXPECT_FALSE(context.EditSettings().GetPlayNoteWhenDragging());
    EXPECT_EQ(sounding, (std::vector<std::string>{"true", "false"}));
}

// Names match exactly, including case and spaces, and an unrecognised one gives 0. Numbers outside
// 0 to 15 have an empty name. The round trip therefore says little about 0 itself, which any
// unknown name would give as well, but it proves the names of 1 to 15 distinct.
TEST(MusicToolTypeTest, NamesAndNumbers)
{
    EXPECT_EQ(MusicToolTypeName(15), "Player");
    EXPECT_EQ(MusicToolTypeName(16), "");
    EXPECT_EQ(MusicToolTypeName(-1), "");
    EXPECT_EQ(MusicToolTypeFromName("InvertedTuplet"), 9);
    EXPECT_EQ(MusicToolTypeFromName("tie"), 0);
    EXPECT_EQ(MusicToolTypeFromName("Tie "), 0);
    for (int n = 0; n <= 15; ++n) EXPECT_EQ(MusicToolTypeFromName(MusicToolTypeName(n)), n);
}

} // namespace
} // namespace qs
