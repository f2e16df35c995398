/*
 * Drives the main window over a small song with real key presses and command ids, then checks what
 * ran and what changed in the settings, the marker, the page shown and the current tool. The
 * fixture builds the song first and the window on top of it, and hooks the window's actions so
 * that each one that triggers appends its id to a list. Tests clear that list before a press and
 * compare it afterwards, which shows both that the right command ran and that no second one did.
 * Commands without a key go through DispatchCommand, whose result tells whether the command was
 * accepted. A recording tool stands in for the current tool where clicks matter, and a scripted
 * user interaction answers the dialogs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/playerstatus.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/gotoargs.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/inoteview.h"
#include "qscore/page/pagewindow.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/frameresources.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"
#include "testsupport/kitwords.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/offeredtool.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "ui/screenlines.h"
#include "ui/songonpage.h"

namespace qs {
namespace {

// A tool of any number that writes down the presses and releases it gets;
// with `holds` set it starts a drag on a press, as the pointer tool does.
class PressRecordingTool : public BasicTool {
public:
    PressRecordingTool(IQSContext* context, int type, bool holds)
        : BasicTool(context, nullptr, {}, type),
          m_holds(holds)
    {}

    bool LButtonDown(platform::Dc& /*dc*/, geom::Point<int> point, unsigned keys) override
    {
        presses.push_back(point);
        // Kept so a test can tell a plain click, which passes 0, from one with key flags.
        pressKeys = keys;
        // A holding tool stays in its drag until LButtonUp clears this, so IsDragging turning
        // false again proves that a release followed the press.
        m_dragging = m_holds;
        return true;
    }
    bool LButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) override
    {
        ++releases;
        m_dragging = false;
        return true;
    }
    [[nodiscard]] bool IsDragging() const override { return m_dragging; }

    std::vector<geom::Point<int>> presses;
    // Starts at a value other than 0, so a test expecting 0 fails if no press arrived.
    unsigned pressKeys{99};
    int releases{0};

private:
    bool m_holds;
    bool m_dragging{false};
};

// The main window over a song of one stave of crotchets, shown and active so
// that its keys reach it.
class FrameCommandsTest : public ::testing::Test, public test::SongKit {
protected:
    FrameCommandsTest()
    {
        test::StartSongOnPage(*this);
        context.KeepToolManager(&tools);
        auto track = AddTrack("Piano");
        stave = SongKit::AddStave("Melody", 0, ClefType::Treble);
        // 32 notes of 240 ticks end at tick 7680, which is eight bars of 960 ticks. Pitches cycle
        // through 30 to 35.
        for (int i = 0; i < 32; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
        frame->resize(900, 700);
        frame->show();
        frame->activateWindow();
        // Shortcuts reach the window once it is active, so wait for that before any key is sent.
        // EXPECT is used because a fatal ASSERT cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get(), 60000));
        // Listens to the window's own actions, so the list records a command whether a key or a
        // menu item triggered it, and stays empty when the key ran nothing.
        for (auto* action : frame->actions()) {
            QObject::connect(action, &QAction::triggered, [this, action] { ran.push_back(action->data().toInt()); });
        }
        (void)Page().BackBuffer();
    }
    ~FrameCommandsTest() override
    {
        // The window goes first, while the tool manager and the context it was built over still
        // exist. The context belongs to a base class and outlives the tools member, so its pointer
        // to the tools is cleared before that member is destroyed.
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
    PageViewState& State() { return context.Ports().GetStateFactory()->GetState(); }
    CurrentToolProperties& Properties() { return *context.EditSettings().GetCurrentToolProperties(); }

    // Presses the key as Qt reads it from the text; Shift+Tab arrives as a back tab.
    void Press(const std::string& keys)
    {
        const QKeySequence sequence(QString::fromStdString(keys));
        // Takes one key with its modifiers, not a chord of several. A failed ASSERT leaves this
        // helper but not the calling test, which then carries on without the key having been sent.
        ASSERT_EQ(sequence.count(), 1) << keys;
        auto key = sequence[0].key();
        const auto modifiers = sequence[0].keyboardModifiers();
        if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
        QTest::keyClick(frame.get(), key, modifiers);
    }

    // The menus of the menu bar, left to right.
    std::vector<QMenu*> Menus()
    {
        std::vector<QMenu*> menus;
        for (auto* action : frame->menuBar()->actions()) {
            if (auto* menu = action->menu()) menus.push_back(menu);
        }
        return menus;
    }

    // The menu items, each with its command id and text.
    std::map<int, std::string> MenuItems()
    {
        // Keyed by id, so a command found in two menus is listed once, with the text met last.
        // Entries inside submenus are not walked.
        std::map<int, std::string> items;
        for (auto* menu : Menus()) {
            for (auto* action : menu->actions()) {
                if (!action->isSeparator()) items[action->data().toInt()] = action->text().toStdString();
            }
        }
        return items;
    }

    // Makes a fresh recording tool current, so its counts start from zero. The type is the tool
    // number the window sees; holds makes it behave like a tool that drags.
    std::shared_ptr<PressRecordingTool> UseTool(int type, bool holds = false)
    {
        auto tool = offered.Choose(tools, std::make_shared<PressRecordingTool>(&context, type, holds));
        // Something to place, as a palette hands it over.
        tool->PrepareNewObject(test::ScoreObject(MakeNote({.tick = 0, .pitch = 30, .duration = 240, .stave = stave})));
        return tool;
    }

    // Gives the marker a known place and marks it valid itself, so that tests of Space and the
    // arrow keys do not depend on an earlier click.
    void PlaceMarker(Tick tick)
    {
        Page().SetMarkerPosBP(tick, 35, stave);
        State().marker.isValid = true;
    }

    // Must be declared before the tool manager, whose initializer takes its factory. Members are
    // built in declaration order and destroyed in reverse, so this also outlives the manager.
    test::OfferedTool offered;
    MusicToolManager tools{&context, &notifier, {}, offered.Factory()};
    test::ScriptedUserInteraction interaction;
    std::shared_ptr<Stave> stave;
    // Built in the constructor body rather than here, because it needs the song and the tool
    // manager in place first.
    std::unique_ptr<QSFrameWindow> frame;
    // Ids of the commands triggered since the last clear, in the order they ran.
    std::vector<int> ran;
};

TEST_F(FrameCommandsTest, MenusHoldOnlyCommandsThatRunWithoutStraySeparators)
{
    const auto& commands = frame->GetCommands();
    for (const auto& [id, text] : MenuItems()) EXPECT_NE(commands.Find(id), nullptr) << text;
    std::vector<std::string> titles;
    for (auto* menu : Menus()) {
        titles.push_back(menu->title().toStdString());
        const auto actions = menu->actions();
        // Fatal, because front() and back() below need at least one entry.
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_FALSE(actions.front()->isSeparator()) << titles.back();
        // File's Exit is followed by the separator of the recent files, even with none listed.
        if (titles.back() == "&File") {
            // The projection compares each action's text, ampersand included, so the search string
            // must carry the mnemonic too.
            const auto exit = std::ranges::find(actions, QString("E&xit"), &QAction::text);
            ASSERT_NE(exit, actions.end());
            ASSERT_NE(exit + 1, actions.end());
            EXPECT_TRUE((*(exit + 1))->isSeparator());
            // With no recent files that separator ends the menu, so the two checks below, against
            // a closing separator and against two in a row, are skipped for File.
            continue;
        }
        EXPECT_FALSE(actions.back()->isSeparator()) << titles.back();
        for (int i = 1; i < actions.size(); ++i)
            EXPECT_FALSE(actions[i]->isSeparator() && actions[i - 1]->isSeparator()) << titles.back();
    }
    // The Help menu opens the help documents and the About box.
    ASSERT_EQ(std::ranges::count(titles, "&Help"), 1);
    const auto menus = Menus();
    const auto help = std::ranges::find(menus, QString("&Help"), &QMenu::title);
    ASSERT_NE(help, menus.end());
    const auto actions = (*help)->actions();
    EXPECT_TRUE(std::ranges::any_of(actions, [](const QAction* action) { return action->text() == "&About..."; }));
    EXPECT_EQ(std::ranges::count(titles, "&Tools"), 1);
}

TEST_F(FrameCommandsTest, EveryKeyAMenuNamesRunsThatCommand)
{
    int named = 0;
    for (const auto& [id, text] : MenuItems()) {
        // The key is what follows the tab in an item's text: "Refresh\tShift+F5" has its tab at 7,
        // so the text from 8 on, "Shift+F5", is pressed. Items without a tab name no key and are
        // passed over.
        const auto tab = text.find('\t');
        if (tab == std::string::npos) continue;
        ++named;
        ran.clear();
        Press(text.substr(tab + 1));
        // Comparing the whole list also catches a key that runs two commands or the same one
        // twice.
        EXPECT_EQ(ran, std::vector<int>{id}) << text;
    }
    // Guards against the loop passing because no item named a key.
    EXPECT_GE(named, 5);
    // Refresh names the key bound to it, not the one once written beside it.
    EXPECT_EQ(MenuItems()[662], "Refresh\tShift+F5");
    // A key a command names for itself is one the table binds to it.
    for (const auto& [id, text] : MenuItems()) {
        const auto* command = frame->GetCommands().Find(id);
        if (command->keys.empty()) continue;
        const auto keys = KeysOf(id);
        EXPECT_NE(std::ranges::find(keys, command->keys), keys.end()) << text;
    }
}

TEST_F(FrameCommandsTest, EveryBoundKeyRunsItsCommandAndTheEditFieldTableTypesLetters)
{
    std::vector<Accelerator> bound;
    // Table entries whose id has no command in this window are left out, since pressing them could
    // not add to the list.
    for (const auto& accelerator : AcceleratorData()) {
        if (frame->GetCommands().Find(accelerator.id)) bound.push_back(accelerator);
    }
    // Keeps the loops below from passing on an empty or nearly empty table.
    ASSERT_GT(bound.size(), 30U);
    for (const auto& accelerator : bound) {
        ran.clear();
        Press(accelerator.keys);
        EXPECT_EQ(ran, std::vector<int>{accelerator.id}) << accelerator.keys;
    }
    // While an edit field has the keyboard, plain letters must reach it as text. Under this table
    // a key runs its command once if its entry is flagged for the edit field and not at all
    // otherwise.
    frame->SetAcceleratorTable(kEditFieldAccelerators);
    for (const auto& accelerator : bound) {
        ran.clear();
        Press(accelerator.keys);
        EXPECT_EQ(ran.size(), accelerator.inEditFieldTable ? 1U : 0U) << accelerator.keys;
    }
    // Switching back must restore the plain letter keys, so N runs its command again.
    frame->SetAcceleratorTable(kMainAccelerators);
    ran.clear();
    Press("N");
    EXPECT_EQ(ran, std::vector<int>{2312});
}

TEST_F(FrameCommandsTest, TheToolsMenuChecksTheCurrentTool)
{
    const auto checked = [this] {
        // Check marks are brought up to date here, so the texts read below reflect the tool chosen
        // just before.
        frame->UpdateEnablers();
        std::vector<std::string> texts;
        for (auto* menu : Menus()) {
            for (auto* action : menu->actions()) {
                // The View menu's bar toggles (player, ruler, tool bar) are checked while their bars show.
                const int id = action->data().toInt();
                if (action->isChecked() && (id < 520 || id > 522)) texts.push_back(action->text().toStdString());
            }
        }
        return texts;
    };
    // Comparing whole lists demands that exactly one tool is checked; a mark left behind on the
    // previous tool would show up as a second entry.
    EXPECT_EQ(checked(), std::vector<std::string>{"Pointer"});
    EXPECT_TRUE(frame->DispatchCommand(355));
    EXPECT_EQ(checked(), std::vector<std::string>{"S&lur"});
    Press("Esc");
    EXPECT_EQ(checked(), std::vector<std::string>{"Pointer"});
}

TEST_F(FrameCommandsTest, SongChangingCommandsWaitWhileThePlayerPlaysFromEverySource)
{
    // Space needs both a current tool and a valid marker, so both are set up first. Otherwise the
    // missing press could have another cause than the playing song.
    const auto tool = UseTool(2);
    PlaceMarker(480);
    notifier.Notify(PlayerStatus::Playing);
    Press("Space");
    // A command refused while playing reports false, so the block holds for direct dispatch as
    // well as for keys.
    EXPECT_FALSE(frame->DispatchCommand(32794));
    EXPECT_FALSE(frame->DispatchCommand(24332));
    EXPECT_TRUE(tool->presses.empty());
    // Looking around still works while it plays.
    EXPECT_TRUE(frame->DispatchCommand(524));
    notifier.Notify(PlayerStatus::Stopped);
    Press("Space");
    // Exactly one press: the Space sent during playing was dropped, not held back until the player
    // stopped.
    EXPECT_EQ(tool->presses.size(), 1U);
}

// Every tool takes Space as a click at the marker: a press there and a
// release at the same place, so that a tool that begins a drag or a band on
// the press (the pointer, connector and zoom tools) is not left holding it.
TEST_F(FrameCommandsTest, SpaceIsAClickAtTheMarkerWithEveryTool)
{
    PlaceMarker(480);
    // Taken once, because a click by Space must leave the marker where it is for every tool in
    // turn.
    const auto at = Page().GetMarkerPoint();
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        // Types 1 and 4 to 12 are set to start a drag on the press, so for them the IsDragging
        // check depends on the release arriving.
        const bool holds = type == 1 || (type >= 4 && type <= 12);
        const auto tool = UseTool(type, holds);
        Press("Space");
        EXPECT_EQ(tool->presses, std::vector<geom::Point<int>>{at}) << type;
        EXPECT_EQ(tool->pressKeys, 0U) << type;
        EXPECT_EQ(tool->releases, 1) << type;
        EXPECT_FALSE(tool->IsDragging()) << type;
    }
    // No tool number may bring up a message.
    EXPECT_TRUE(interaction.Texts().empty());
}

TEST_F(FrameCommandsTest, ArrowAndTabKeysMoveTheMarker)
{
    context.EditSettings().SetTicksPerDivision(240);
    // Starts off the grid on purpose. Right goes to the next multiple of 240, which is 480, and
    // not to 250 + 240 = 490.
    PlaceMarker(250);
    Press("Right");
    EXPECT_EQ(State().marker.tick, 480);
    Press("Tab");
    EXPECT_EQ(State().marker.tick, 720);
    Press("Shift+Tab");
    EXPECT_EQ(State().marker.tick, 480);
    Press("Left");
    EXPECT_EQ(State().marker.tick, 240);
    // A division factor of a half steps by half a division, rounded.
    context.EditSettings().SetTicksPerDivision(3);
    // 3 * 0.5 = 1.5 ticks, rounded to 2, so Right takes the marker from 240 to 242. Cutting off
    // the fraction would give 241.
    context.EditSettings().SetDivisionFactor(0.5);
    Press("Right");
    EXPECT_EQ(State().marker.tick, 242);

    const auto before = Page().GetMarkerPoint();
    Press("Up");
    EXPECT_EQ(Page().GetMarkerPoint(), (geom::Point<int>{before.x, before.y - 40}));
    // Two steps down from 40 above the start end 40 below it, so each Down moves as far as Up did.
    Press("Down");
    Press("Down");
    EXPECT_EQ(Page().GetMarkerPoint(), (geom::Point<int>{before.x, before.y + 40}));
    EXPECT_TRUE(Page().IsMarkerShown());
}

TEST_F(FrameCommandsTest, DivisionAndWidthButtonsStayInTheirRanges)
{
    // 545 doubles the factor up to 4 and 546 halves it down to 0.25. So 3.0 would give 6.0 and
    // stops at 4.0, and 0.3 would give 0.15 and stops at 0.25; the other two rows show the plain
    // step.
    const struct {
        int id;
        double factor;
        double expected;
    } divisions[] = {{545, 3.0, 4.0}, {545, 1.0, 2.0}, {546, 0.3, 0.25}, {546, 2.0, 1.0}};
    for (const auto& c : divisions) {
        context.EditSettings().SetDivisionFactor(c.factor);
        EXPECT_TRUE(frame->DispatchCommand(c.id));
        EXPECT_DOUBLE_EQ(context.EditSettings().GetDivisionFactor(), c.expected) << c.id << " at " << c.factor;
    }
    // 548 widens up to 200 and 547 narrows down to 50. Each is tried at its limit, where nothing
    // may change, and 10 short of it, where the step must land on the limit. The command counts as
    // handled in both cases.
    const struct {
        int id;
        int width;
        int expected;
    } widths[] = {{548, 200, 200}, {548, 190, 200}, {547, 50, 50}, {547, 60, 50}};
    for (const auto& c : widths) {
        context.PageGeometry().SetWidthFactor(c.width);
        EXPECT_TRUE(frame->DispatchCommand(c.id));
        EXPECT_EQ(context.PageGeometry().GetWidthFactor(), c.expected) << c.id << " at " << c.width;
    }
    // Cleared first, so a set flag afterwards comes from the triplet switch asking for a new
    // layout.
    DisplayListOf(context)->SetRebuild(false);
    const bool triplets = context.EditSettings().GetUseTriplets();
    Press("Ctrl+D");
    EXPECT_NE(context.EditSettings().GetUseTriplets(), triplets);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild());
}

TEST_F(FrameCommandsTest, PageKeysScrollByAWindow)
{
    // Zooming in makes the page taller than the window.
    context.ViewSettings().SetZoomScale(2.0, 1);
    auto* bar = Page().verticalScrollBar();
    // With less room than one step, PgDown would stop at the end of the bar and the exact
    // comparison below would mean nothing.
    ASSERT_GT(bar->maximum(), bar->pageStep());
    Press("PgDown");
    EXPECT_EQ(bar->value(), bar->pageStep());
    Press("PgUp");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(FrameCommandsTest, PageCommandsReachEveryPageOfTheSong)
{
    // Enough music for several pages.
    const auto track = song->GetTracks().front();
    // Carries on from the fixture's 32 notes to 640 in all, 160 bars, with the last note starting
    // at tick 639 * 240.
    for (int i = 32; i < 640; ++i)
        AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
    QApplication::processEvents();
    auto* details = PageDetailsOf(context);
    const int last = details->FindPageForTick(OutputDeviceType::Screen, song->GetSongEnd());
    // The steps below visit pages 2 and 3, so the music must reach that far.
    ASSERT_GE(last, 3);
    auto* bar = Page().verticalScrollBar();
    // The notes the page shows, by tick.
    const auto shownTicks = [this] {
        (void)Page().BackBuffer();
        std::vector<Tick> ticks;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            const auto owner = part ? part->GetMusicObject() : nullptr;
            // Parts without an owner and owners that are not notes are skipped, so the first and
            // last entries are ticks of notes.
            if (owner && AsNote(*owner) != nullptr) ticks.push_back(owner->GetTick());
        }
        // The display list need not be in tick order; sorting makes front() the earliest note
        // shown and back() the latest.
        std::ranges::sort(ticks);
        return ticks;
    };

    Press("Ctrl+End");
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), last);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the last page from its bottom";
    ASSERT_FALSE(shownTicks().empty());
    EXPECT_EQ(shownTicks().back(), 639 * 240);
    // The status bar's page buttons.
    EXPECT_TRUE(frame->DispatchCommand(6074));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), last - 1);
    Press("Ctrl+Home");
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(shownTicks().front(), 0);
    EXPECT_TRUE(frame->DispatchCommand(6074));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1) << "there is no page before the first";
    EXPECT_TRUE(frame->DispatchCommand(6075));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);
    EXPECT_EQ(shownTicks().front(), details->GetPage(2).startTick);
    EXPECT_GT(details->GetPage(2).startTick, 0);
    // No further than the pages allowed.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->maxNumPages = 3;
    context.Services().SetControlFlags(flags);
    EXPECT_TRUE(frame->DispatchCommand(6075));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 3);
    EXPECT_TRUE(frame->DispatchCommand(6075));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 3);
    EXPECT_TRUE(frame->DispatchCommand(6074));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);

    // A text placed on a page after the music's last page is where the song ends.
    song->AddToList(test::MakeTextAt(Services(), track, {2000, 3000}, last + 2, "Fine",
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    // Goes to the last page holding anything, here two past the music. The limit of three pages
    // set above is still in force and does not hold this command back.
    EXPECT_TRUE(frame->DispatchCommand(542));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), last + 2);
}

// Go To reaches every page Next Page reaches and every bar those pages
// show, also past the last note; only past them does it refuse.
TEST_F(FrameCommandsTest, GotoShowsAPageOrPutsTheMarkerAtABarItsPagesShow)
{
    // The song is eight bars of 4/4 on the first page; three pages are allowed.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->maxNumPages = 3;
    context.Services().SetControlFlags(flags);
    // Bars count from 1, so bar n starts at (n - 1) * 960: bar 3 at 1920, and bar 12 at 10560,
    // past the song's end at 7680.
    constexpr Tick kBar = 4 * 240;
    // One answer for each time the dialog opens, in order: two bars, a page, then a page too high,
    // bar 0 and a bar too high. The flag says whether the number is a page.
    std::vector<dlg::GotoArgs> answers{{"3", false}, {"12", false}, {"2", true},
                                       {"4", true},  {"0", false},  {"99999", false}};
    std::vector<dlg::GotoArgs> shown;
    std::vector<std::optional<std::string>> refusals;
    // Stands in for the dialog: it keeps what the dialog was offered, fills in the next answer and
    // runs the request's own check. A refused answer is cancelled, so it must change nothing. The
    // handler holds references to the locals above, so the dialog may open only while they live.
    interaction.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kGotoDialogId);
        auto* request = dlg::RequestOf<dlg::GotoArgs>(record);
        shown.push_back(*request->record);
        *request->record = answers[shown.size() - 1];
        refusals.push_back(request->check(*request->record));
        return refusals.back() ? platform::Answer::Cancel : platform::Answer::Ok;
    });
    Press("Ctrl+G");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].number, "p1");
    EXPECT_FALSE(shown[0].isPage);
    EXPECT_EQ(State().marker.tick, 2 * kBar);
    EXPECT_TRUE(frame->DispatchCommand(540));
    EXPECT_EQ(refusals[1], std::nullopt);
    EXPECT_EQ(State().marker.tick, 11 * kBar) << "a bar past the last note";
    EXPECT_TRUE(frame->DispatchCommand(540));
    EXPECT_EQ(refusals[2], std::nullopt);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2) << "a page past the last note";
    EXPECT_TRUE(frame->DispatchCommand(540));
    EXPECT_EQ(refusals[3], std::optional<std::string>("Choose a page from 1 to 3."));
    // Still the page reached by the answer before, so the refusal moved nothing.
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);
    EXPECT_TRUE(frame->DispatchCommand(540));
    // Bar 0 passes the check, so the dialog closes normally; it is the jump itself that does
    // nothing.
    EXPECT_EQ(refusals[4], std::nullopt);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2) << "bar 0 names no bar";
    EXPECT_TRUE(frame->DispatchCommand(540));
    ASSERT_TRUE(refusals[5].has_value());
    // The last bar is the last the third page shows.
    const Tick thirdPageEnd = PageDetailsOf(context)->GetPage(3).endTick;
    // The end tick is the first one past the page, hence the minus 1. An end of 28800 gives 28799
    // / 960 = 29, plus 1 is bar 30; without the minus 1 it would name bar 31, which starts on the
    // next page.
    EXPECT_EQ(*refusals[5], fmt::format("Choose a bar from 1 to {}.", (thirdPageEnd - 1) / kBar + 1));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2) << "working out the last bar shows no other page";
}

// Telling the user the last bar lays the last page out; the page shown keeps
// its own lines, which the ruler and the status bar's beat are read from.
TEST_F(FrameCommandsTest, ARefusedGotoLeavesThePageShownOnItsOwnLines)
{
    const auto track = song->GetTracks().front();
    test::FillPagesPastTheFirst(*this, stave, track);
    // Asks for a new layout, which grab() then carries out by painting the window, so the lines
    // saved next include the music just added.
    DisplayListOf(context)->SetRebuild(true);
    frame->grab();
    const auto lines = test::ScreenLineStarts(context);
    ASSERT_FALSE(lines.empty());
    std::optional<std::string> refusal;
    interaction.SetDialogHandler([&](int, std::any& record) {
        auto* request = dlg::RequestOf<dlg::GotoArgs>(record);
        *request->record = {"99999", false};
        // Running the check is the step under test, since wording the refusal needs the last
        // page's layout. The answer is cancelled, so any change in the lines comes from the check.
        refusal = request->check(*request->record);
        return platform::Answer::Cancel;
    });
    Press("Ctrl+G");
    ASSERT_TRUE(refusal.has_value());
    ASSERT_TRUE(refusal->starts_with("Choose a bar from 1 to ")) << *refusal;
    // Painted again without asking for a rebuild, as a user would see the page after closing the
    // dialog.
    frame->grab();
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
    EXPECT_EQ(test::ScreenLineStarts(context), lines) << "the lines of the first page";
}

TEST_F(FrameCommandsTest, NoteEntryKeysStepTheNextNotesProperties)
{
    const struct {
        const char* key;
        NoteType type;
    } values[] = {{"1", NoteType::Breve},     {"B", NoteType::Breve},    {"2", NoteType::Minim},
                  {"M", NoteType::Minim},     {"3", NoteType::Crotchet}, {"C", NoteType::Crotchet},
                  {"4", NoteType::Quaver},    {"Q", NoteType::Quaver},   {"5", NoteType::SemiQuaver},
                  {"S", NoteType::SemiQuaver}};
    for (const auto& c : values) {
        // Reset each time, because neighbouring rows expect the same value and a dead key would
        // otherwise pass on what the row before it left.
        Properties().SetNoteType(NoteType::Invalid);
        Press(c.key);
        EXPECT_EQ(Properties().noteType, c.type) << c.key;
    }
    // Not reset from here on: N starts from the SemiQuaver left by the last row, and R from what N
    // has set.
    Press("N");
    EXPECT_EQ(Properties().noteType, NoteType::DemiSemiQuaver);
    Press("R");
    EXPECT_EQ(Properties().noteType, NoteType::HemiDemiSemiQuaver);
    Press(".");
    EXPECT_EQ(Properties().dot, Dot::Single);
    Press("A");
    EXPECT_EQ(Properties().sharpOrFlat, SharpOrFlat::Sharp);
    Press("H");
    EXPECT_EQ(Properties().headType, HeadType::Drum);
    // The accents go round None to Tenuto; a stranger starts at None.
    const struct {
        // The rows cover the first step, the step into the last accent, the wrap from Tenuto to
        // None, and a value outside the round.
        Accent from;
        Accent to;
    } accents[] = {{Accent::None, Accent::Staccato},
                   {Accent::Marcato, Accent::Tenuto},
                   {Accent::Tenuto, Accent::None},
                   {Accent::Invalid, Accent::None}};
    for (const auto& c : accents) {
        Properties().SetAccent(c.from);
        Press("E");
        EXPECT_EQ(Properties().accent, c.to) << static_cast<int>(c.from);
    }
}

TEST_F(FrameCommandsTest, ToggleKeysFlipTheirSettings)
{
    // Starting values are read rather than assumed, so the test holds whatever the defaults are.
    const bool handles = context.EditSettings().GetShowHandles();
    const Snap snap = context.EditSettings().GetSnap();
    const bool match = context.EditSettings().GetDivisionsMatchNote();
    Press("X");
    Press("L");
    Press("I");
    EXPECT_NE(context.EditSettings().GetShowHandles(), handles);
    EXPECT_NE(context.EditSettings().GetSnap(), snap);
    EXPECT_NE(context.EditSettings().GetDivisionsMatchNote(), match);
    // A second press must bring the first value back, which shows a switch between two values.
    Press("L");
    EXPECT_EQ(context.EditSettings().GetSnap(), snap);
    // The listener's tick display switch replaces the flags whole.
    const auto flags = context.Services().GetControlFlags();
    EXPECT_TRUE(frame->DispatchCommand(32827));
    EXPECT_NE(context.Services().GetControlFlags()->showBarBeatTick, flags->showBarBeatTick);
}

TEST_F(FrameCommandsTest, AudibleDragIsSwitchedOnOnlyWhileSomethingIsDragged)
{
    const auto tool = UseTool(2);
    // UseTool has given the tool an object to place; taking it away leaves nothing to drag.
    tool->PrepareNewObject(nullptr);
    context.EditSettings().SetPlayNoteWhenDragging(false);
    Press("P"); // nothing dragged: stays off
    EXPECT_FALSE(context.EditSettings().GetPlayNoteWhenDragging());
    tool->PrepareNewObject(test::ScoreObject(MakeNote({.tick = 0, .pitch = 30, .duration = 240, .stave = stave})));
    Press("P");
    EXPECT_TRUE(context.EditSettings().GetPlayNoteWhenDragging());
    auto output = std::make_shared<test::MemoryMidiOutput>();
    // Gives the tool an open output, so the last check can show that switching the sound off also
    // makes the tool let go of it.
    tool->SetMidiOutHandle(output);
    Press("P");
    EXPECT_FALSE(context.EditSettings().GetPlayNoteWhenDragging());
    EXPECT_EQ(tool->GetMidiOutHandle(), nullptr);
}

} // namespace
} // namespace qs
