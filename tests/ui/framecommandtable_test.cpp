// The main window's command table as its sources reach it: every id a menu,
// key, button or the listener names runs a command; the ids kept only for
// older menus stay enabled; which commands wait while the player runs; and
// the menu bar the settings choose.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/listenermessage.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/panes/iconwindow.h"
#include "qscore/panes/palette.h"
#include "qscore/panes/playwindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/windows/frameresources.h"
#include "qscore/windows/recentfilesmenu.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kitwords.h"
#include "testsupport/logcapture.h"
#include "testsupport/memorymididevices.h"
#include "ui/framefixture.h"

namespace qs {
namespace {

// Ids from first to last, both included.
std::vector<int> IdRange(int first, int last)
{
    std::vector<int> ids;
    // A single id gives a list of one, and a first above the last gives an empty list, as the loop
    // then never runs. IdRange(120, 127) gives eight ids.
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Puts id lists end to end in the order given. Duplicates are kept: the tables built with it are
// walked id by id, so a repeated id would only be checked twice.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The ids that do nothing, kept enabled for older menus: all but 530 and 531 checked.
const std::vector<int> kAlwaysChecked = Joined({{421}, IdRange(549, 582), IdRange(584, 657)});

// Every id the main window answers.
const std::vector<int> kEveryCommand = Joined({
    {110, 114, 115, 116, 117},
    IdRange(120, 127),
    {136, 140, 210, 211, 212, 213, 216, 217, 218, 220, 221, 310, 311, 313, 314, 315, 316, 317, 319,
     320, 322, 323, 324, 326, 327, 329, 330, 331, 332, 333, 343, 345, 347, 352, 353, 355, 356},
    IdRange(357, 361),
    {363, 364, 365},
    IdRange(410, 422),
    {424, 425, 427, 428, 429, 460, 462, 463},
    IdRange(510, 528),
    {530, 531},
    IdRange(540, 543),
    IdRange(545, 657),
    {660,   661,   662,   663,   914,   915,   2005,  2312,  6074,  6075, 24321,
     24322, 24323, 24324, 24326, 24329, 24331, 24332, 24333, 24334, 24337},
    IdRange(32773, 32782),
    {32784, 32786, 32788, 32790},
    IdRange(32792, 32798),
    IdRange(32804, 32818),
    IdRange(32822, 32827),
});

// Commands that wait while the player plays or records, those on the selection too.
const std::vector<int> kWaitWhileBusy = Joined({
    {24331, 116, 24332, 110},
    IdRange(120, 127),
    IdRange(32809, 32815),
    {427, 463, 462, 518, 347, 424, 460, 352, 353, 354, 324, 319, 320, 220, 221, 24321, 24329},
});
// These need a selection as well as an idle player. 32806, for one, is disabled while nothing is
// selected, so a test that expects them enabled has to select notes first.
const std::vector<int> kOnTheSelection{216,   32808, 310, 311,   316,   317,   24323, 24326,
                                       24322, 32806, 356, 32822, 32823, 32824, 32825};

// Reads the command table and the menu bar of the window the base fixture holds, and can replace
// that window. The readers go through frame on every call, so after RebuildFrame they answer for
// the new window.
class FrameCommandTableTest : public test::FrameFixture {
protected:
    // Ask again after RebuildFrame instead of keeping the reference, since the window it was got
    // from is destroyed there.
    [[nodiscard]] const CommandTable& Commands() const { return frame->GetCommands(); }

    // The menu bar's titles, left to right, and the ids of its items.
    [[nodiscard]] std::vector<std::string> MenuTitles() const
    {
        std::vector<std::string> titles;
        // The text keeps its ampersand, which marks the shortcut letter, so the expected titles
        // are written as "&File" and not "File".
        for (auto* action : frame->menuBar()->actions()) titles.push_back(action->text().toStdString());
        return titles;
    }
    // Gathers the ids of all the menus into one flat list. An id that two menus hold appears
    // twice, which lets the tests count for exactly one.
    [[nodiscard]] std::vector<int> MenuIds() const
    {
        std::vector<int> ids;
        // findChildren looks through all descendants, so the items of a submenu would be gathered
        // too.
        for (auto* menu : frame->menuBar()->findChildren<QMenu*>()) {
            for (auto* action : menu->actions()) {
                // The id travels in the action's data. An action that carries none gives 0, as
                // toInt does for an empty QVariant.
                if (!action->isSeparator()) ids.push_back(action->data().toInt());
            }
        }
        return ids;
    }
    // Builds a new window on the same context, so that settings changed since the last one was
    // built can take effect. Pointers taken from the old window, its menus included, must not be
    // used afterwards.
    void RebuildFrame()
    {
        // The old window goes first. Assigning the new one directly would construct it while the
        // old one was still alive on the same context.
        frame.reset();
        frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
        frame->show();
        QApplication::processEvents();
    }
};

TEST_F(FrameCommandTableTest, EveryIdAMenuAKeyAButtonOrTheListenerNamesIsACommand)
{
    // The window is built afresh so that whatever its tables name is seen here.
    const test::LogCapture log;
    // The log capture already exists at this point, so messages written while the window is being
    // built are among its records.
    RebuildFrame();
    // Each id is paired with the place that names it, so a failure tells which menu, key or button
    // to look at.
    std::vector<std::pair<std::string, int>> named;
    for (const auto* menus : {&MainMenuData(), &NoEditMenuData()}) {
        for (const auto& menu : *menus) {
            for (const int id : menu.items) {
                // The separator marker shares the item list with the ids but is no command, so it
                // is left out.
                if (id != kMenuSeparator) named.emplace_back(menu.title, id);
            }
        }
    }
    for (const auto& key : AcceleratorData()) named.emplace_back(key.keys, key.id);
    for (const auto& button : frame->GetIconWindow().GetButtons()) {
        // A button with command 0 names no command.
        if (button.command != 0) named.emplace_back("tool bar", button.command);
    }
    for (const int id : kListenerAllowedCommands) named.emplace_back("listener", id);
    // EXPECT is used so that one run reports every id without a command, not just the first.
    for (const auto& [source, id] : named) EXPECT_NE(Commands().Find(id), nullptr) << source << " names " << id;
    // This list is written out by hand. An id dropped from both a menu and the command table would
    // pass the loop above, but is caught here.
    for (const int id : kEveryCommand) EXPECT_NE(Commands().Find(id), nullptr) << id;

    // The palettes as they show name no command that is not there.
    for (auto* palette : frame->GetWorkWindow().GetPalettes()) palette->show();
    QApplication::processEvents();
    // An id looked up by the window or a palette itself can only be seen through the log. The
    // check rests on the words "no command", so the logged text and this line must change
    // together.
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.message.find("no command"), std::string::npos) << record.message;
    }
    // The Edit menu holds Align Selected Lyrics.
    EXPECT_EQ(std::ranges::count(MenuIds(), 32806), 1);
}

// Each menu's items, top to bottom, as the user reads them: "-" is a
// separator, a key follows a tab. The recent files come after File's last item.
TEST_F(FrameCommandTableTest, TheMenusHoldTheirItemsWithTheirTextsAndKeys)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "Op&en Special...", "&Merge...", "&Save\tCtrl+S", "Save &as...",
          "Sa&ve as Special...", "Save as Template...", "Export QS2/3...", "-", "&Print...\tCtrl+P",
          "P&rinter setup...", "Page se&tup...", "-", "E&xit"}},
        {"&Edit",
         {"Undo\tCtrl+Z",
          "Redo\tCtrl+Y",
          "-",
          "Cu&t\tCtrl+X",
          "C&opy\tCtrl+C",
          "Copy Pa&ge\tCtrl+B",
          "&Paste\tCtrl+V",
          "Paste Spe&cial...",
          "&Edit Selected...",
          "Edit Selected Lyrics...",
          "-",
          "Select &All\tCtrl+A",
          "&Select...",
          "&Deselect All",
          "-",
          "Align Selected Lyrics",
          "-",
          "&Hide Selected",
          "Sho&w Selected",
          "-",
          "C&lear\tDel"}},
        {"&View",
         {"Page &Up\tPgUp", "Page &Down\tPgDown", "Goto &Start", "Goto &End", "-", "&Goto...", "-", "Refresh\tShift+F5",
          "Zoom 100%", "Zoom &In", "Zoom &Out", "Zoom Page &Width", "&Zoom Page", "-", "Pl&ayer", "&Ruler",
          "Tool &Bar"}},
        {"&Settings",
         {"MIDI &Devices...", "MIDI &Filters...\tCtrl+F", "MIDI &Import...", "&Metronome...", "-", "&User...",
          "&Layout...", "Dis&play...", "&Composition Info...", "Current Fon&t...", "-", "Show Di&rectories...",
          "Show &Statistics..."}},
        {"&Palette",
         {"&Cascade Palettes", "-", "&Dynamics", "G&uitar Chords", "&Key Signatures", "&MIDI Events", "&Notes",
          "&Ornaments", "&Play Marks", "Re&gions", "&Rests", "&Staves", "S&ymbols", "T&ime Signatures", "&Tracks",
          "C&lefs"}},
        {"&Tools",
         {"&Quantise...",
          "&Transpose...",
          "S&hift...",
          "&Insert region...",
          "&Delete region...",
          "&Auto Layout...",
          "R&eplicate...",
          "&Compress/Expand...",
          "-",
          "Pointer",
          "Note",
          "&Beam",
          "T&ie",
          "S&lur",
          "T&uplet",
          "Lyric",
          "Text",
          "-",
          "Add &Stave...",
          "Add T&rack..."}},
        {"P&layer",
         {"&Play\tCtrl+L", "Play &Current Track", "Play Curr&ent Stave", "Play &Selection", "&Pause\tCtrl+U",
          "&Record\tCtrl+R", "S&tep Record\tCtrl+T", "Re&wind", "-", "Aut&o Repeat", "-", "Reset &Devices"}},
        {"&Help", {"&View Help\tF1", "-", "&About...", "What's New", "Software Licences"}},
    };
    const auto menus = frame->menuBar()->actions();
    // An assertion, as the loop below indexes the menus by the expected count and would run past
    // the end of a shorter bar.
    ASSERT_EQ(static_cast<std::size_t>(menus.size()), expected.size());
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const auto& [title, items] = expected[m];
        EXPECT_EQ(menus[static_cast<int>(m)]->text().toStdString(), title);
        std::vector<std::string> shown;
        for (auto* action : menus[static_cast<int>(m)]->menu()->actions()) {
            shown.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        // Only a longer list is cut. With two recent files after the 15 expected File entries, 17
        // shown become 15, while a list that is too short keeps its length and fails the
        // comparison.
        if (shown.size() > items.size()) shown.resize(items.size());
        EXPECT_EQ(shown, items) << title;
    }
}

TEST_F(FrameCommandTableTest, IdsKeptForOlderMenusDoNothingAndStayEnabled)
{
    const auto notesBefore = song->GetNoteList().size();
    for (const int id : kAlwaysChecked) {
        EXPECT_TRUE(Commands().IsEnabled(id)) << id;
        EXPECT_TRUE(Commands().IsChecked(id)) << id;
        EXPECT_TRUE(frame->DispatchCommand(id)) << id;
    }
    // These run as well but show no check mark, unlike the ids above.
    for (const int id : {530, 531, 427}) {
        EXPECT_TRUE(frame->DispatchCommand(id)) << id;
        EXPECT_FALSE(Commands().IsChecked(id)) << id;
    }
    // One look after all the commands have run is enough: if any of them had added or removed a
    // note, or marked the song as modified, it would show here.
    EXPECT_EQ(song->GetNoteList().size(), notesBefore);
    EXPECT_FALSE(frame->IsSongModified());
}

TEST_F(FrameCommandTableTest, AlignSelectedLyricsIsOneStepAndPatchesTranslatedAsTheyAreNone)
{
    const SharedFont font(context.DialogMemory().GetDefaultFont());
    // The lyric at tick 480 is added before the one at tick 0, and their pitches differ, 12
    // against 18, so an alignment has something to move.
    const auto late = test::MakeLyricAt(Services(), track, stave, Tick{480}, 12, 0, "lo", font, 1);
    const auto early = test::MakeLyricAt(Services(), track, stave, Tick{0}, 18, 0, "la", font, 1);
    song->AddToList(late);
    song->AddToList(early);
    // The cast is to a reference, so an object of another type throws instead of giving a null to
    // read through.
    const auto pitchOf = [](const std::shared_ptr<IPersistable>& lyric) {
        return dynamic_cast<const IPartOwner&>(*lyric).GetPitch();
    };
    // Clears the history after the two lyrics are added, so that the captions read below come from
    // the commands under test.
    song->ClearUndo();
    EXPECT_FALSE(Commands().IsEnabled(32806)) << "nothing selected";
    SelectFirstNotes(1);
    EXPECT_TRUE(frame->DispatchCommand(32806));
    // The lyric at tick 480 moves from 12 to 18, the pitch of the one at tick 0.
    EXPECT_EQ(pitchOf(late), 18);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Align Lyrics");

    // The notes' patches are those their track's list gives already: no step.
    EXPECT_TRUE(frame->DispatchCommand(347));
    // The command ran, yet the newest step is still the alignment. A step of its own would have
    // put its caption here.
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Align Lyrics");
    // Undo takes back the newest step. The later lyric returns from 18 to 12, which also confirms
    // that 347 left nothing on top of the alignment; the earlier lyric stays at 18 throughout.
    EXPECT_TRUE(frame->DispatchCommand(24321));
    EXPECT_EQ(pitchOf(late), 12);
    EXPECT_EQ(pitchOf(early), 18);
    // The older print id is Print itself.
    ASSERT_NE(Commands().Find(2005), nullptr);
    EXPECT_EQ(Commands().Find(2005)->text, Commands().Find(24337)->text);
}

TEST_F(FrameCommandTableTest, TheMenuTypeSettingChoosesTheMenuBarWithOrWithoutEditing)
{
    const std::vector<std::string> whole{"&File",    "&Edit",  "&View",   "&Settings",
                                         "&Palette", "&Tools", "P&layer", "&Help"};
    EXPECT_EQ(MenuTitles(), whole) << "without the setting";
    // Stored before the windows are built, so that the File menu has a recent file to show in
    // every case below.
    context.Services().GetConfig()->SetString("Files.Recent.File_1", (folder / "song.qsw").string());
    // Type 1 gives the same bar as having no setting. Types 2 and 0 both give the bar without
    // Edit, Palette and Tools.
    const struct {
        int menuType;
        std::vector<std::string> titles;
    } cases[] = {
        {1, whole},
        {2, {"&File", "&View", "&Settings", "P&layer", "&Help"}},
        {0, {"&File", "&View", "&Settings", "P&layer", "&Help"}},
    };
    for (const auto& c : cases) {
        // The setting has to be written before the rebuild, as the bar examined is the one the new
        // window builds.
        context.Services().GetConfig()->SetInt("Player.menuType", c.menuType);
        RebuildFrame();
        EXPECT_EQ(MenuTitles(), c.titles) << c.menuType;
        const auto ids = MenuIds();
        const bool editing = c.menuType == 1;
        // With type 1 each of these is found once, with 2 or 0 not at all. Undo, 24321, is one of
        // them.
        for (const int id : {24321, 24324, 323, 324, 364, 411}) {
            EXPECT_EQ(std::ranges::count(ids, id), editing ? 1 : 0) << c.menuType << " " << id;
        }
        // These are in both bars, so leaving out the editing menus must not take them away.
        for (const int id : {24332, 24337, 322, 915}) EXPECT_EQ(std::ranges::count(ids, id), 1) << id;
        // The recent files follow the File menu of either bar.
        EXPECT_EQ(std::ranges::count(ids, RecentFilesMenu::kCommandIds[0]), 1) << c.menuType;
    }
}

// The main window playing through MIDI devices in memory, with an input to record from.
class FrameBusyCommandsTest : public FrameCommandTableTest {
protected:
    FrameBusyCommandsTest()
    {
        // The input is in place before the window is given the devices, so that it is there to
        // record from.
        devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
        // What is recorded goes to the current track.
        song->SetCurrentTrack(track);
        frame->UseMidiDevices(devices);
    }
    // The window's player goes before the devices it plays through.
    ~FrameBusyCommandsTest() override { frame.reset(); }

    [[nodiscard]] IPlayWindowModel* Model() const { return frame->GetPlayWindow().GetModel(); }
    [[nodiscard]] bool Busy() const { return Model()->IsPlaying() || Model()->IsRecording(); }
    // A step to undo and one to redo, and three notes selected.
    void PrepareSteps()
    {
        // The first two commands each make a step and Undo takes the second back, which leaves one
        // step to undo and one to redo. The notes are selected again at the end, so the test
        // starts with three selected whatever the commands did to the selection.
        SelectFirstNotes(3);
        ASSERT_TRUE(frame->DispatchCommand(220));
        ASSERT_TRUE(frame->DispatchCommand(221));
        ASSERT_TRUE(frame->DispatchCommand(24321));
        SelectFirstNotes(3);
    }

    // A member of the derived fixture is destroyed before those of its base, frame among them.
    // That is why the destructor's body has to release the window while the devices still exist.
    test::MemoryMidiDevices devices;
};

TEST_F(FrameBusyCommandsTest, CommandsThatChangeTheSongWaitWhileThePlayerPlaysOrRecords)
{
    // Without these steps and the selection, some of the commands would be disabled even with the
    // player idle.
    PrepareSteps();
    const auto waiting = Joined({kWaitWhileBusy, kOnTheSelection});
    // The idle state is the baseline: it shows that a command found disabled below is held back by
    // the player and not for want of a selection or a step.
    for (const int id : waiting) EXPECT_TRUE(Commands().IsEnabled(id)) << id << " with the player idle";
    const struct {
        const char* state;
        int command;
    } runs[] = {{"playing", 322}, {"step recording", 324}};
    for (const auto& run : runs) {
        ASSERT_TRUE(frame->DispatchCommand(run.command)) << run.state;
        ASSERT_TRUE(Busy()) << run.state;
        for (const int id : waiting) EXPECT_FALSE(Commands().IsEnabled(id)) << id << " while " << run.state;
        // The player must be idle before the next turn, because 324 is itself among the commands
        // that wait and could not start a recording otherwise. Pending events are handled before
        // the state is checked.
        Model()->Stop();
        QApplication::processEvents();
        ASSERT_FALSE(Busy());
    }
}

TEST_F(FrameBusyCommandsTest, TheRecentFilesAreGreyedWithNewAndOpenWhileThePlayerRuns)
{
    frame->UpdateFileListAndAddToMenu("recent.qsw");
    // File is the leftmost title, so the first action of the bar holds it.
    QMenu* fileMenu = frame->menuBar()->actions().front()->menu();
    const auto shownEnabled = [&](const QString& text) {
        // Sends the signal Qt gives when a menu is about to open, so that whatever the window
        // updates at that moment is up to date without a popup on screen.
        emit fileMenu->aboutToShow();
        for (QAction* action : fileMenu->actions()) {
            // Only the start is compared, since the text may go on with a tab and a key, as in
            // "&New\tCtrl+N".
            if (action->text().startsWith(text)) return action->isEnabled();
        }
        // False alone would satisfy the checks that expect a greyed item, so an item that is not
        // found is reported as a failure in its own right.
        ADD_FAILURE() << text.toStdString() << " is not in the File menu";
        return false;
    };
    for (const int run : {322, 324}) {
        // On the second turn this also shows that the item is enabled again once the player has
        // stopped.
        EXPECT_TRUE(shownEnabled("recent.qsw")) << run;
        ASSERT_TRUE(frame->DispatchCommand(run));
        ASSERT_TRUE(Busy());
        EXPECT_FALSE(shownEnabled("&New")) << run;
        EXPECT_FALSE(shownEnabled("recent.qsw")) << run;
        Model()->Stop();
        QApplication::processEvents();
    }
}

TEST_F(FrameBusyCommandsTest, PlayTrackStaveOrSelectionStopsThePlayerThatRuns)
{
    // The selection stays empty for the whole test, which makes 332 tell two cases apart: disabled
    // while idle, as there is nothing to play, but enabled while the player runs, as it then stops
    // it.
    song->GetSelectList().Clear();
    EXPECT_FALSE(Commands().IsEnabled(332)) << "nothing selected to play";
    for (const int id : {330, 331, 332}) {
        // Each turn starts the song afresh, because the command of the turn before has stopped it.
        ASSERT_TRUE(frame->DispatchCommand(322));
        ASSERT_TRUE(Model()->IsPlaying());
        EXPECT_TRUE(Commands().IsEnabled(id)) << id;
        EXPECT_TRUE(frame->DispatchCommand(id)) << id;
        // The command only stops what runs; it does not go on to play its own track, stave or
        // selection.
        EXPECT_FALSE(Model()->IsPlaying()) << id << " stops the song";
        // The status held by the program's services has to follow the player's own model.
        EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Stopped) << id;
    }
    // A step recording stops the same way; idle, the track plays.
    ASSERT_TRUE(frame->DispatchCommand(324));
    ASSERT_TRUE(Model()->IsRecording());
    // The same command is sent twice: the first ends the recording and leaves the player idle, the
    // second finds it idle and starts playing.
    EXPECT_TRUE(frame->DispatchCommand(330));
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(frame->DispatchCommand(330));
    EXPECT_TRUE(Model()->IsPlaying());
}

} // namespace
} // namespace qs
