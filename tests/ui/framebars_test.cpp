// The main window's bars: the tool bar and the ruler above the work window
// and the status bar below it, shown and hidden from the View menu, their
// buttons running the window's commands through the commands' enablers, and
// the status bar's edit field taking the keys while text is typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/iconwindow.h"
#include "qscore/panes/playwindow.h"
#include "qscore/panes/rulerwindow.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/tools/musictoolbase.h"
#include "qscore/windows/workwindow.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using Places = QSFrameWindow::PanePlaces;

// A tool that takes text and notes the edit steps it is asked for.
class TextTakingTool : public MusicToolBase {
public:
    using MusicToolBase::MusicToolBase;
    [[nodiscard]] int GetToolType() const override { return 13; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>&) override {}
    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc&) override {}
    [[nodiscard]] bool IsDragging() const override { return false; }
    void CancelEdit() override { steps += "cancel;"; }
    void EditNext() override { steps += "next;"; }
    void EditPrevious() override { steps += "previous;"; }
    void AcceptEdit() override { steps += "accept;"; }
    // Each call replaces the text held so far instead of adding to it. A test that reads "n x"
    // here therefore knows that the last call brought the field's whole text, not just the last
    // key.
    void OnChar(const std::string& text) override { typed = text; }

    // One word per call, each closed by a semicolon, so a single comparison checks which steps
    // came, how often and in what order.
    std::string steps;
    std::string typed;
};

class FrameBarsTest : public test::FrameFixture {
protected:
    // PlacePanes works in the coordinates of the central widget, so expected places are computed
    // from this widget's size and not from the frame's own.
    [[nodiscard]] QWidget& Host() const { return *frame->centralWidget(); }
    // Runs a command by its id, as a menu choice would, then lets queued events through so that
    // the new layout is in place before the caller looks. ASSERT_TRUE leaves only this helper when
    // a command is refused: the failure is recorded with the id, but the calling test goes on.
    void Run(int id)
    {
        ASSERT_TRUE(frame->DispatchCommand(id)) << id;
        QApplication::processEvents();
    }
};

TEST_F(FrameBarsTest, BarsStackFromTheTopAndTheWorkWindowTakesTheRest)
{
    struct Case {
        bool toolBar;
        bool player;
        bool ruler;
        Places places;
    };
    // Each bar shown pushes the next one down by 27 though it is 28 high, so neighbours share one
    // row of pixels. Bars start at -1 and are 802 wide in a client of 800, which puts their side
    // edges just outside it. With three bars the work window starts at 3 * 27 = 81 and ends where
    // the status bar starts, at 600 - 24 = 576, which gives 576 - 81 = 495. A hidden bar has an
    // empty rectangle.
    for (const auto& [toolBar, player, ruler, expected] :
         {Case{true,
               true,
               true,
               {{-1, 0, 802, 28}, {-1, 27, 802, 28}, {-1, 54, 802, 28}, {0, 81, 800, 495}, {-1, 576, 802, 24}}},
          Case{true, false, true, {{-1, 0, 802, 28}, {}, {-1, 27, 802, 28}, {0, 54, 800, 522}, {-1, 576, 802, 24}}},
          Case{false, false, true, {{}, {}, {-1, 0, 802, 28}, {0, 27, 800, 549}, {-1, 576, 802, 24}}},
          Case{false, false, false, {{}, {}, {}, {0, 0, 800, 576}, {-1, 576, 802, 24}}}}) {
        const auto places = QSFrameWindow::PlacePanes(800, 600, toolBar, player, ruler);
        EXPECT_EQ(places.toolBar, expected.toolBar);
        EXPECT_EQ(places.player, expected.player);
        EXPECT_EQ(places.ruler, expected.ruler);
        EXPECT_EQ(places.work, expected.work);
        EXPECT_EQ(places.status, expected.status);
    }
    // The window lays its client out so.
    const auto places = QSFrameWindow::PlacePanes(Host().width(), Host().height(), true, true, true);
    EXPECT_EQ(frame->GetIconWindow().geometry(), places.toolBar);
    EXPECT_EQ(frame->GetPlayWindow().geometry(), places.player);
    EXPECT_EQ(frame->GetRulerWindow().geometry(), places.ruler);
    EXPECT_EQ(frame->GetWorkWindow().geometry(), places.work);
    EXPECT_EQ(frame->GetStatusWindow().geometry(), places.status);
}

TEST_F(FrameBarsTest, TheViewMenuShowsAndHidesTheBars)
{
    // The height with all bars shown is the measure for the rest of the test: hiding one bar must
    // add exactly the 27 pixels it took, and showing it again must give them back.
    const int height = frame->GetWorkWindow().height();
    Run(522);
    EXPECT_TRUE(frame->GetIconWindow().isHidden());
    EXPECT_FALSE(frame->GetCommands().IsChecked(522));
    EXPECT_EQ(frame->GetWorkWindow().height(), height + 27);
    EXPECT_EQ(frame->GetRulerWindow().y(), 27) << "below the player bar";
    EXPECT_FALSE(context.Services().GetConfig()->GetBool("Layout.ToolBar.Visible", true));
    // The first run hides the ruler and the second shows it, so the checks below see the result of
    // a full round: widget, menu check mark and stored setting must agree again.
    Run(521);
    Run(521);
    EXPECT_FALSE(frame->GetRulerWindow().isHidden());
    EXPECT_TRUE(frame->GetCommands().IsChecked(521));
    EXPECT_TRUE(context.Services().GetConfig()->GetBool("Layout.Ruler.Visible", false));
    Run(522);
    EXPECT_EQ(frame->GetWorkWindow().height(), height);
    // A bar shown again comes to the top of its neighbours, whose edges it overlaps.
    auto& player = frame->GetPlayWindow();
    Run(520);
    EXPECT_TRUE(player.isHidden());
    EXPECT_FALSE(context.Services().GetConfig()->GetBool("Layout.Player.Visible", true));
    // Sending the hidden bar to the bottom of the stack makes the check below mean something,
    // since otherwise it might be on top already. Qt keeps a parent's children in stacking order,
    // with a raised widget last, so children().back() is the topmost one.
    player.lower();
    Run(520);
    EXPECT_FALSE(player.isHidden());
    EXPECT_EQ(player.parentWidget()->children().back(), &player);
}

TEST_F(FrameBarsTest, TheSettingsSayWhichBarsShowAtStart)
{
    // The settings that decide which bars show are read when a window is built, so the old window
    // goes first and the setting is changed before the new one is made.
    frame.reset();
    context.Services().GetConfig()->SetInt("Layout.ToolBar", 0);
    frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
    frame->resize(900, 700);
    frame->show();
    QApplication::processEvents();
    EXPECT_TRUE(frame->GetIconWindow().isHidden());
    EXPECT_FALSE(frame->GetRulerWindow().isHidden());
    EXPECT_EQ(frame->GetRulerWindow().y(), 27) << "below the player bar";
}

// Two keys exist for each bar: the toggle writes "Layout.Ruler.Visible", while a new window goes
// by "Layout.Ruler". The test sets them against each other both ways: first the toggle's key says
// hidden and the bar still shows, then it says visible while the start-up key is 0 and the bar
// stays hidden.
TEST_F(FrameBarsTest, TheTogglesChoiceIsNotReadBackAtTheNextStart)
{
    Run(521);
    Run(522);
    frame.reset();
    frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
    frame->show();
    QApplication::processEvents();
    EXPECT_FALSE(frame->GetRulerWindow().isHidden());
    EXPECT_FALSE(frame->GetIconWindow().isHidden());
    const auto config = context.Services().GetConfig();
    EXPECT_FALSE(config->GetBool("Layout.Ruler.Visible", true)) << "the toggle's key is kept as written";
    // A toggle that last showed the bar does not override the start-up setting.
    config->SetBool("Layout.Ruler.Visible", true);
    config->SetInt("Layout.Ruler", 0);
    frame.reset();
    frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
    EXPECT_TRUE(frame->GetRulerWindow().isHidden());
}

TEST_F(FrameBarsTest, BarButtonsRunTheWindowsCommandsOnceTheClickIsOver)
{
    context.PageGeometry().SetWidthFactor(100);
    frame->GetIconWindow().FindButton(2011)->click();
    // Posted: nothing has run yet.
    EXPECT_EQ(context.PageGeometry().GetWidthFactor(), 100);
    // The click only posts the command, so it runs when the event queue is worked off here. The
    // page width factor then goes up one step, from 100 to 110.
    QApplication::processEvents();
    EXPECT_EQ(context.PageGeometry().GetWidthFactor(), 110);
    // The starting value is read and not assumed, so the test checks that the button flips the
    // setting and that its state follows: 1 when the handles are now shown, 0 when they are not.
    const bool handles = context.EditSettings().GetShowHandles();
    frame->GetStatusWindow().FindButton(3089)->click();
    QApplication::processEvents();
    EXPECT_EQ(context.EditSettings().GetShowHandles(), !handles);
    EXPECT_EQ(frame->GetStatusWindow().FindButton(3089)->GetState(), handles ? 0 : 1);
}

// The bars' buttons never show disabled: the main window's enabler drops a
// refused command when the click's post arrives.
TEST_F(FrameBarsTest, ButtonsOfRefusedCommandsStayUpAndTheirCommandsAreDropped)
{
    auto& bar = frame->GetIconWindow();
    auto& status = frame->GetStatusWindow();
    // While the song plays, New and the page buttons may not run.
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_TRUE(bar.FindButton(4073)->isEnabled());
    EXPECT_TRUE(status.FindButton(3075)->isEnabled());
    // The button takes the click like any other, and the refusal comes when the posted command is
    // handled. An empty list of texts shows that the user was told and asked nothing.
    bar.FindButton(4073)->click();
    QApplication::processEvents();
    EXPECT_TRUE(interaction.Texts().empty());
    notifier.Notify(PlayerStatus::Stopped);
}

TEST_F(FrameBarsTest, WhileTextIsTypedTheSingleKeysTypeAndTheEditKeysGoToTheTool)
{
    const auto tool = offered.Choose(tools, std::make_shared<TextTakingTool>(&context, &notifier, WarningFunction{}));
    auto* properties = context.EditSettings().GetCurrentToolProperties();
    properties->SetNoteType(NoteType::Crotchet);
    // Typed text reaches the current tool through the tool manager.
    tools.SetupConnections();
    // Ordinarily N is a window-wide key for the next note value.
    QTest::keyClick(&frame->GetWorkWindow().GetPageWindow(), Qt::Key_N);
    // Which note value follows the crotchet does not matter here. The value reached is kept so
    // that later checks can tell whether N acted as a shortcut again.
    const NoteType afterKey = properties->noteType;
    EXPECT_NE(afterKey, NoteType::Crotchet);

    // The "begin" notice brings up the status bar's edit field, and "end" further down gives the
    // single keys back to the window. Between the two, N must reach the field as a letter and
    // leave the note value alone.
    notifier.Notify(std::string("LyricTool.EditText"), std::string("begin"));
    auto& edit = frame->GetStatusWindow().GetEdit();
    ASSERT_FALSE(edit.isHidden());
    QTest::keyClicks(&edit, "n x");
    EXPECT_EQ(edit.text(), "n x");
    EXPECT_EQ(tool->typed, "n x");
    EXPECT_EQ(properties->noteType, afterKey);
    // Tab, Return and Escape are not text: they become EditNext, AcceptEdit and CancelEdit on the
    // tool, in the order pressed, which the joined string "next;accept;cancel;" checks in one go.
    QTest::keyClick(&edit, Qt::Key_Tab);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(tool->steps, "next;accept;cancel;");

    notifier.Notify(std::string("LyricTool.EditText"), std::string("end"));
    QTest::keyClick(&frame->GetWorkWindow().GetPageWindow(), Qt::Key_N);
    EXPECT_NE(properties->noteType, afterKey);
}

TEST_F(FrameBarsTest, TheWindowWithItsBarsOverAShippedSongIsShown)
{
    // The song is looked for below the folder named by the environment variable, or below the
    // working directory when the variable is not set.
    const char* dir = std::getenv("QS_TEST_BUILD_DIR");
    const std::filesystem::path song = std::filesystem::path(dir ? dir : ".") / "music" / "Waltz for two.qsw";
    ASSERT_TRUE(frame->Open(song, FilterList::Default));
    frame->resize(1000, 700);
    QApplication::processEvents();
    auto& page = frame->GetWorkWindow().GetPageWindow();
    (void)page.BackBuffer();
    // The cursor over the first line of music puts the marks on the ruler and the place in the status bar.
    auto* layout = LayoutOf(context);
    ASSERT_NE(layout, nullptr);
    ASSERT_FALSE(layout->GetRulers().empty());
    layout->SetCurrentRuler(layout->GetRulers().front());
    // The notice carries tick 480. At 240 ticks to a beat that is two whole beats into the bar, so
    // the status bar shows beat 3 with no ticks left over: "1:3:0".
    notifier.Notify(MessageType::CursorLocation,
                    CursorLocation{1, false, 480, ViewOf(SongOf(context)->GetStaves().front())->GetName(), 37});
    EXPECT_FALSE(frame->GetRulerWindow().MarksToDraw().empty());
    EXPECT_EQ(frame->GetStatusWindow().GetPositionText(), "1:3:0");
    QImage picture(frame->size(), QImage::Format_RGB32);
    frame->render(&picture);
    EXPECT_TRUE(picture.save(QString::fromStdString(test::ShownPicture("main_window_with_bars").string())));
}

} // namespace
} // namespace qs
