/*
 * Drives a real main frame window over a song built in memory and checks what reaches the page,
 * the context, the undo manager and the disk. The fixture builds the song, tool manager and
 * window; the tests then act through command ids, notifications or mouse events. A scripted user
 * interaction stands in for the user, so answers, paths and dialog handlers must be queued before
 * the call that asks for them. Page updates travel through the Qt event queue, which is why tests
 * process events before counting parts again. The command table and window placement tests at the
 * end of their groups work without the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/base/names/pathutils.h"
#include "qscore/context/config.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/keysigargs.h"
#include "qscore/editors/markings/ornamentargs.h"
#include "qscore/editors/notes/accidentargs.h"
#include "qscore/editors/notes/editnoteargs.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/editors/select/selectargs.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/commandtable.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"
#include "ui/songonpage.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// The song kit is a base class, so its context, notifier and undo manager outlive the members
// declared here. The window uses the tools and the interaction by pointer and is declared after
// both, so it would also be destroyed before them.
class FrameWindowTest : public ::testing::Test, public test::SongKit {
protected:
    FrameWindowTest()
    {
        test::StartSongOnPage(*this);
        // The tool manager has to be known to the context before the frame is made, and the
        // destructor takes it out again.
        context.KeepToolManager(&tools);
        track = AddTrack("Piano");
        stave = SongKit::AddStave("Melody", 0, ClefType::Treble);
        // Sixteen crotchets of 240 ticks, the last one starting at 3600, fill ticks 0 to 3840.
        // With 960 ticks to the bar that is four bars; pitches run from 30 to 35 and start over.
        for (int i = 0; i < 16; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        frame = MakeMainFrame(context, "", &interaction);
        frame->resize(900, 700);
        frame->show();
        // Lets the events from building and showing the window run now, so that a test does not
        // take them for its own.
        QApplication::processEvents();
    }
    ~FrameWindowTest() override
    {
        // The window goes while the context still has its tool manager. After that the context's
        // pointer is cleared, because the tools member dies as soon as this body has ended.
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    // Looked up anew at each call, since a test may replace the frame. The cast to a reference
    // throws if the frame is of another type, rather than giving a null to work with.
    PageWindow& Page() { return dynamic_cast<QSFrameWindow&>(*frame).GetWorkWindow().GetPageWindow(); }
    // Counts pieces on the display list, not music objects, so tests compare it with an earlier
    // count or a lower bound and not with an exact number.
    int Parts() { return DisplayListOf(context)->GetCount(); }

    MusicToolManager tools{&context, &notifier, {}};
    test::ScriptedUserInteraction interaction;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::unique_ptr<QMainWindow> frame;
};

TEST_F(FrameWindowTest, ShowsTheSongsPageWithThePointerCurrent)
{
    context.ViewSettings().SetZoomScale(0.7, 1);
    (void)Page().BackBuffer();
    EXPECT_EQ(context.Ports().GetFrameWindow(), dynamic_cast<IFrameWindow*>(frame.get()));
    EXPECT_EQ(context.Ports().GetPageWindow(), &Page());
    EXPECT_EQ(tools.GetCurrentToolType(), 1);
    // The song has sixteen notes, so one piece per note would not be enough to pass.
    EXPECT_GT(Parts(), 16);
    EXPECT_TRUE(frame->grab().save(QString::fromStdString(test::ShownPicture("mainframe_song").string())));
}

TEST_F(FrameWindowTest, AnAddedNoteReachesThePageAfterTheHandlerReturns)
{
    (void)Page().BackBuffer();
    const int before = Parts();
    // Tick 3840 is where the last fixture note ends, so the new note overlaps none of the old
    // ones.
    AddNote({.tick = 16 * 240, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    EXPECT_EQ(Parts(), before); // posted, not yet done
    QApplication::processEvents();
    EXPECT_GT(Parts(), before);
}

TEST_F(FrameWindowTest, SuppressedOrUnfiledChangesPostNothing)
{
    (void)Page().BackBuffer();
    auto& window = dynamic_cast<QSFrameWindow&>(*frame);
    const int before = Parts();
    // Suppression stays on until the queue has been emptied below. Were it lifted before
    // processEvents, the test could not tell a change that was never posted from one that was
    // merely late.
    window.SetDisplayMessagesSuppressed(true);
    for (int i = 0; i < 200; ++i) {
        AddNote({.tick = (17 + i) * 240, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    }
    QApplication::processEvents();
    EXPECT_EQ(Parts(), before);
    window.SetDisplayMessagesSuppressed(false);
    // Made but not added to the song, so its id is still 0. The assertion guards the rest: with an
    // id, the notification below would be an ordinary change to a filed object.
    auto loose = MakeNote({.tick = 0, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    ASSERT_EQ(test::NoteView(loose).GetId(), 0);
    const auto unfiled = std::dynamic_pointer_cast<const IPersistable>(test::Selectable(loose));
    notifier.Notify(ActionType::Refresh, unfiled.get());
    // A notification may come without an object; this too must leave the page as it is.
    notifier.Notify(ActionType::Selected, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Parts(), before);
}

TEST_F(FrameWindowTest, CommandsRunThroughTheirEnablersFromEverySource)
{
    auto& window = dynamic_cast<QSFrameWindow&>(*frame);
    EXPECT_TRUE(window.DispatchCommand(315));
    EXPECT_EQ(tools.GetCurrentToolType(), 4);
    EXPECT_TRUE(window.DispatchCommand(32798));
    EXPECT_EQ(tools.GetCurrentToolType(), 1);
    EXPECT_FALSE(window.DispatchCommand(322)); // nothing to play with yet
    EXPECT_FALSE(window.DispatchCommand(4242));
    // Sets the scale to exactly 1.0 first, so that the smaller scale after 515 can only come from
    // that command.
    EXPECT_TRUE(window.DispatchCommand(663));
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    EXPECT_TRUE(window.DispatchCommand(515));
    EXPECT_LT(context.ViewSettings().GetZoomScale(), 1.0);
    // Command 322 was refused above and yet is found here, so the refusal came from its enabler
    // and not from a missing entry.
    EXPECT_EQ(window.GetCommands().Find(322)->keys, "Ctrl+L");
}

TEST_F(FrameWindowTest, ShowsAStandardMidiFileMadeByOurWriter)
{
    test::TempFolder folder;
    const auto path = folder / "melody.mid";
    ASSERT_TRUE(MidiFileWriter(&context, "Quillstave Vododava").SaveFile(song.get(), path, 0, 77, true, nullptr));
    // The reader gets a factory for the song it fills. The result is a separate song object, and
    // the window knows nothing of it until it is made current below.
    const auto [read, counts, ok] = MidiFileReader(&context, "Quillstave Vododava")
                                        .LoadFile(
                                            path, [this] { return MakeSong(); }, 0, 0, false, nullptr);
    ASSERT_TRUE(ok);
    // The song is exchanged by hand, without the open command. The display list is flushed before
    // the new song is announced and the page invalidated, since pieces left from the fixture's
    // song could satisfy the count below by themselves.
    CurrentSongOf(context).SetSong(read);
    DisplayListOf(context)->flush();
    notifier.Notify("File.New", "");
    Page().Invalidate(true);
    (void)Page().BackBuffer();
    EXPECT_GT(Parts(), 16);
    EXPECT_TRUE(frame->grab().save(QString::fromStdString(test::ShownPicture("mainframe_midifile").string())));
}

// A MIDI file stores no page: it opens at the page shown before.
// A MIDI file stores no page: it opens at its start, whatever page the song
// before was shown at.
TEST_F(FrameWindowTest, OpenReadsAMidiFileAsTheNewSongAtItsStart)
{
    test::TempFolder folder;
    const auto path = folder / "tune.mid";
    ASSERT_TRUE(MidiFileWriter(&context, "Quillstave Vododava").SaveFile(song.get(), path, 0, 77, true, nullptr));
    const auto before = SongOf(context);
    // A page other than the first, so that the 1 expected below cannot be a value that was simply
    // left alone.
    context.ViewSettings().SetCurrentPage(3);
    // Answers the file question that the open command asks; it must be queued before the dispatch.
    interaction.QueuePath(path);
    EXPECT_TRUE(dynamic_cast<QSFrameWindow&>(*frame).DispatchCommand(24332));
    EXPECT_NE(SongOf(context), before);
    EXPECT_EQ(context.SongTexts().GetSongFileName(), path);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
    EXPECT_FALSE(dynamic_cast<QSFrameWindow&>(*frame).IsSongModified());
}

TEST_F(FrameWindowTest, AFailedOpenChangesNothing)
{
    auto& window = dynamic_cast<QSFrameWindow&>(*frame);
    test::TempFolder folder;
    const auto damaged = folder / "damaged.qsw";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the window tries to read it.
    std::ofstream(damaged) << "not a song at all";
    const auto before = SongOf(context);
    // Scale and page get values of their own here, so that a failed open which had already reset
    // the view would show.
    context.ViewSettings().SetZoomScale(0.6, 1);
    context.ViewSettings().SetCurrentPage(2);
    // Starting an operation is enough to make the song count as modified, and that makes Open ask
    // whether to save first.
    undoManager.BeginOperation();
    ASSERT_TRUE(window.IsSongModified());
    interaction.QueueAnswer(platform::Answer::No); // do not save first
    EXPECT_FALSE(window.Open(damaged, 7));
    EXPECT_EQ(SongOf(context), before);
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 0.6);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);
    EXPECT_TRUE(window.IsSongModified());
    // The failed open left the song modified, so the question comes again and needs its own
    // answer.
    interaction.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(window.Open(folder / "gone.qsw", 7));
    EXPECT_EQ(interaction.Texts().back(),
              "Unable to open file " + (folder / "gone.qsw").string() + ". File no longer exists");
}

TEST_F(FrameWindowTest, SavingAnswersWhetherTheFileWasWritten)
{
    auto& window = dynamic_cast<QSFrameWindow&>(*frame);
    test::TempFolder folder;
    undoManager.BeginOperation();
    // A name of a kind nothing writes is saved as a song file.
    interaction.QueuePath(folder / "first.qs");
    EXPECT_TRUE(window.SaveAs(77));
    // The suffix is added to the whole name and does not replace the one given: first.qs becomes
    // first.qs.qsw.
    EXPECT_TRUE(std::filesystem::exists(folder / "first.qs.qsw"));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "first.qs.qsw");
    EXPECT_FALSE(window.IsSongModified());

    // An export keeps the song's file and its unsaved changes.
    undoManager.BeginOperation();
    interaction.QueuePath(folder / "song.qsjson");
    EXPECT_TRUE(window.SaveAs(77));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "first.qs.qsw");
    EXPECT_TRUE(window.IsSongModified());

    // Saving again keeps a backup of the file it replaces.
    EXPECT_TRUE(window.CMFileSave());
    EXPECT_TRUE(std::filesystem::exists(folder / "first.qs.~qsw"));

    // A failed save leaves the song modified, and nothing replaces it.
    undoManager.BeginOperation();
    // The folder is never created, so the file cannot be written whatever the song holds.
    interaction.QueuePath(folder / "no such folder" / "x.qsw");
    EXPECT_FALSE(window.SaveAs(77));
    EXPECT_TRUE(window.IsSongModified());
    interaction.QueueAnswer(platform::Answer::Yes); // save first: fails again
    interaction.QueuePath(folder / "no such folder" / "x.qsw");
    // Without a file name, saving has to ask for a path and so gets the queued one in the missing
    // folder. With the old name kept, the save would have a place to write to and could succeed.
    context.SongTexts().SetSongFileName({});
    const auto before = SongOf(context);
    // The file to open exists and was written by this test, so what stops the opening is the
    // failed save before it.
    EXPECT_FALSE(window.Open(folder / "first.qs.qsw", 7));
    EXPECT_EQ(SongOf(context), before);
}

// The caption says "edited" while the song differs from the one on disk: a
// save that failed keeps it, one that went through drops it.
TEST_F(FrameWindowTest, TheCaptionSaysWhetherTheSongIsSaved)
{
    // Reads the title afresh at each call. Events are processed before each reading, so that a
    // caption update still in the queue is counted.
    const auto caption = [this] { return frame->windowTitle().toStdString(); };
    QApplication::processEvents();
    EXPECT_EQ(caption(), context.SongTexts().GetAppName() + " - Untitled");
    undoManager.BeginOperation();
    notifier.Notify("StartNewOperation", "");
    QApplication::processEvents();
    EXPECT_EQ(caption(), context.SongTexts().GetAppName() + " - edited - Untitled");
    test::TempFolder folder;
    // The song is still untitled, so a plain save asks for a path just as saving under a new name
    // does.
    interaction.QueuePath(folder / "no such folder" / "a.qsw");
    EXPECT_FALSE(dynamic_cast<QSFrameWindow&>(*frame).CMFileSave());
    QApplication::processEvents();
    EXPECT_EQ(caption(), context.SongTexts().GetAppName() + " - edited - Untitled");
    EXPECT_TRUE(dynamic_cast<QSFrameWindow&>(*frame).IsSongModified());
    interaction.QueuePath(folder / "a.qsw");
    EXPECT_TRUE(dynamic_cast<QSFrameWindow&>(*frame).CMFileSave());
    QApplication::processEvents();
    EXPECT_EQ(caption(), context.SongTexts().GetAppName() + " - " + AbbreviatePath((folder / "a.qsw").string()));
}

TEST_F(FrameWindowTest, AStartFileIsOpenedWithoutUndoSteps)
{
    test::TempFolder folder;
    const auto path = folder / "start.mid";
    ASSERT_TRUE(MidiFileWriter(&context, "Quillstave Vododava").SaveFile(song.get(), path, 0, 77, true, nullptr));
    // The old window must be gone before the next one is built on the same context. Assigning
    // directly would construct the new one first and destroy the old one after it.
    frame.reset();
    frame = MakeMainFrame(context, path.string(), &interaction);
    EXPECT_EQ(context.SongTexts().GetSongFileName(), path);
    EXPECT_FALSE(dynamic_cast<QSFrameWindow&>(*frame).IsSongModified());
}

TEST_F(FrameWindowTest, ADoubleClickOnASignInThePageOpensItsDialog)
{
    const auto keySig = test::MakeKeySigAt(Services(), stave, 960, KeySigType::GMajor);
    song->AddToList(keySig);
    const auto ornament = test::Persistable(test::AddOrnamentAt(Services(), stave, 2400, 40, 80, track));
    // Reads from the same sign object throughout, so both the edit and its undo have to show in
    // that object.
    const auto keyOf = [&keySig] { return dynamic_cast<const IKeySigView&>(*keySig).GetKeySig().type; };
    QApplication::processEvents();
    (void)Page().BackBuffer();
    std::vector<int> opened;
    // One handler serves both dialogs: RecordOf gives null for a record of another kind, so just
    // the matching branch fills anything in. The ids are kept in order to show which dialog opened
    // when.
    interaction.SetDialogHandler([&](int id, std::any& record) {
        opened.push_back(id);
        if (auto* args = dlg::RecordOf<dlg::KeySigArgs>(record)) args->keySig.Select("D Major/B Minor");
        if (auto* args = dlg::RecordOf<dlg::OrnamentArgs>(record)) args->xOffset = "1";
        return platform::Answer::Ok;
    });
    // Where the page shows the object, in the page window's pixels.
    const auto whereShown = [this](const std::shared_ptr<IPersistable>& sign) {
        // Display pieces name their owner through another interface than the one the song stores,
        // so the sign is cast across to it and compared by address.
        const auto* object = dynamic_cast<const IPartOwner*>(sign.get());
        std::optional<geom::Point<int>> at;
        DisplayListOf(context)->ForEachIf(
            [&](const std::shared_ptr<IDisplayable>& part) {
                // An object may be drawn as several pieces; the first one found gives the point to
                // click.
                if (!at) at = part->GetPosition();
            },
            [&](const std::shared_ptr<IDisplayable>& part) { return part->GetMusicObject().get() == object; });
        std::optional<geom::Point<int>> pixel;
        // Pieces hold logical page coordinates. The conversion to pixels is done inside
        // DrawOnPage, where the device context is set up for the page as it is now shown.
        if (at) Page().DrawOnPage([&](platform::Dc& dc) { pixel = dc.LPtoDP(*at); });
        // A sign that is not on the display list gives the point 0, 0. The click then misses it
        // and the check of the opened dialogs fails.
        return pixel ? QPoint(pixel->x, pixel->y) : QPoint();
    };
    QTest::mouseDClick(Page().viewport(), Qt::LeftButton, {}, whereShown(keySig));
    EXPECT_EQ(opened, std::vector<int>{dlg::kKeySigDialogId});
    EXPECT_EQ(keyOf(), KeySigType::DMajor);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Key Signature");

    // The first edit may have moved things on the page, so it is drawn again before the ornament's
    // position is looked up.
    QApplication::processEvents();
    (void)Page().BackBuffer();
    QTest::mouseDClick(Page().viewport(), Qt::LeftButton, {}, whereShown(ornament));
    EXPECT_EQ(opened, (std::vector<int>{dlg::kKeySigDialogId, dlg::kOrnamentDialogId}));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Ornament");
    // Two edits made two steps: the first undo takes back the ornament, the second the key
    // signature.
    song->Undo();
    song->Undo();
    EXPECT_EQ(keyOf(), KeySigType::GMajor);

    // A double click on empty paper opens nothing.
    QTest::mouseDClick(Page().viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(opened.size(), 2U);
}

TEST_F(FrameWindowTest, TheSelectCommandSelectsWhatTheDialogDescribes)
{
    auto& window = dynamic_cast<QSFrameWindow&>(*frame);
    interaction.SetDialogHandler([](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kSelectDialogId);
        auto* args = dlg::RecordOf<dlg::SelectArgs>(record);
        args->highBeat = "2"; // the first bar's four crotchets
        args->tracks.Select("Piano");
        return platform::Answer::Ok;
    });
    EXPECT_TRUE(window.DispatchCommand(212));
    // The upper end of the range is included: the notes at ticks 0, 240, 480 and 720 are joined by
    // the one at 960.
    EXPECT_EQ(song->GetSelectList().GetCount(), 5); // and the one that starts bar 2
}

TEST(CommandTableTest, SongChangingCommandsWaitWhileThePlayerPlays)
{
    CommandTable table;
    bool playing = true;
    int runs = 0;
    // The table asks this callback when a command is dispatched, so changing the variable later is
    // enough and nothing has to be registered again.
    table.SetPlayingCheck([&] { return playing; });
    // The last field marks a command that changes the song, and the empty one before it means that
    // no enabler is set. Command 2 leaves the mark out and so runs during playing.
    table.Add(1, {"Change", "", [&] { ++runs; }, {}, true});
    table.Add(2, {"Look", "", [&] { ++runs; }});
    table.Add(3, {"Never", "", [&] { ++runs; }, [] { return false; }});
    EXPECT_FALSE(table.Dispatch(1));
    EXPECT_TRUE(table.Dispatch(2));
    EXPECT_FALSE(table.Dispatch(3));
    playing = false;
    EXPECT_TRUE(table.Dispatch(1));
    // One run of command 2 while playing and one of command 1 after it stopped; the three refused
    // or repeated ids added nothing else.
    EXPECT_EQ(runs, 2);
}

TEST(FrameWindowPlacement, ASavedPlacementIsPulledOntoTheWorkArea)
{
    const geom::Rect<int> work{0, 0, 1920, 1040};
    // Rectangles are given as left, top, right, bottom. Corners outside the work area are cut back
    // to it and the window is not shifted: 1500 to 2300 becomes 1500 to 1920, so a width of 800
    // shrinks to 420. A rectangle with no overlap, like an empty one, gives an empty result.
    const struct {
        geom::Rect<int> saved;
        geom::Rect<int> expected;
    } cases[] = {
        {{100, 100, 900, 700}, {100, 100, 900, 700}},
        {{1500, 800, 2300, 1400}, {1500, 800, 1920, 1040}},
        {{-300, -50, 500, 400}, {0, 0, 500, 400}},
        {{3000, 3000, 3800, 3600}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QSFrameWindow::FitToWorkArea(c.saved, work), c.expected);
    }
}

TEST(FrameWindowPlacement, AnEmptyOrOffScreenSavedPlacementLeavesTheDefaultOne)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The divisions come first and round down, so the order matters: a width of 1366 gives 341 * 3
    // = 1023, where multiplying first would give 1024.
    const QRect standard(desktop.left(), desktop.top(), desktop.width() / 4 * 3, desktop.height() / 3 * 2);
    // QRect takes a width and a height, while the saved rectangle takes corners. The table
    // therefore adds 300 and 200 to the left and top; QRect's own right() would be one pixel
    // short.
    const QRect onScreen(desktop.left() + 10, desktop.top() + 20, 300, 200);
    const struct {
        const char* what;
        geom::Rect<int> saved;
        QRect expected;
    } cases[] = {
        {"empty", {}, standard},
        {"off every screen", {desktop.right() + 5000, 0, desktop.right() + 5400, 300}, standard},
        {"on the screen", {onScreen.left(), onScreen.top(), onScreen.left() + 300, onScreen.top() + 200}, onScreen},
        // Corners at the ends of the numbers' range cover every screen: the whole work area.
        {"beyond every screen",
         {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
          std::numeric_limits<int>::max()},
         desktop},
    };
    for (const auto& c : cases) {
        test::SongKit kit;
        kit.context.LoadFonts();
        kit.StartNewSong();
        MusicToolManager tools{&kit.context, &kit.notifier, {}};
        kit.context.KeepToolManager(&tools);
        // The saved placement is read while the window is constructed, so both settings must be in
        // the configuration before that. Each case has its own kit, so no placement carries over
        // to the next.
        kit.config->SetBool("Preferences.UseSavedLocation", true);
        kit.config->SetRect("Layout.Main", c.saved);
        test::ScriptedUserInteraction interaction;
        auto frame = std::make_unique<QSFrameWindow>(kit.context, "", &interaction);
        EXPECT_EQ(frame->geometry(), c.expected) << c.what;
        frame.reset();
        kit.context.KeepToolManager(nullptr);
    }
}

TEST_F(FrameWindowTest, ANotesEditOpensTheNoteDialogsAndOkIsOneUndoStep)
{
    const auto note = AddNote({.tick = 4800, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    std::vector<int> opened;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        opened.push_back(id);
        if (auto* args = dlg::RecordOf<dlg::EditNoteArgs>(record)) args->velocity = 33;
        if (auto* args = dlg::RecordOf<dlg::AccidentArgs>(record)) args->showAccidental = false;
        return platform::Answer::Ok;
    });
    const auto object = test::ScoreObject(note);
    // The same note is edited twice, and the part of it that was hit picks the dialog: the beam
    // leads to the note dialog, the accidental to its own.
    GestureTable::Get().For(*object).EditProperties(context, *object, {}, DisplayObjectType::BeamLeft);
    EXPECT_EQ(test::NoteView(note).GetVelocity(), 33);
    EXPECT_EQ(UndoManagerOf(context)->GetUndo().GetUndoCaption(), "Edit Note");
    GestureTable::Get().For(*object).EditProperties(context, *object, {}, DisplayObjectType::NoteAccident);
    EXPECT_FALSE(test::NoteView(note).GetShowAccidental());
    EXPECT_EQ(opened, (std::vector<int>{dlg::kEditNoteDialogId, dlg::kAccidentDialogId}));
    song->Undo();
    song->Undo();
    // The handler set 33, so any other value shows that the edit was undone; the note's first
    // velocity is not spelled out here.
    EXPECT_NE(test::NoteView(note).GetVelocity(), 33);
    EXPECT_TRUE(test::NoteView(note).GetShowAccidental());
}

TEST_F(FrameWindowTest, EditSelectedEditsEverySelectedNote)
{
    auto& frameWindow = dynamic_cast<QSFrameWindow&>(*frame);
    // Checked before anything is selected; the notes added next are put on the select list by
    // hand, which enables the command.
    EXPECT_FALSE(frameWindow.GetCommands().IsEnabled(216)); // nothing selected
    const auto a = AddNote({.tick = 4800, .pitch = 35, .stave = stave, .track = track});
    const auto b = AddNote({.tick = 5040, .pitch = 36, .stave = stave, .track = track});
    song->GetSelectList().AddObject(test::Selectable(a));
    song->GetSelectList().AddObject(test::Selectable(b));
    interaction.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kEditSelectedDialogId);
        // A signed entry is taken as a change to each note's own velocity, not as a new value.
        if (auto* args = dlg::RecordOf<dlg::EditSelectedArgs>(record)) args->velocityList.selection = "-4";
        return platform::Answer::Ok;
    });
    // Read before the command runs. Both notes were added without a velocity of their own, so the
    // one value serves for both.
    const int velocity = test::NoteView(a).GetVelocity();
    EXPECT_TRUE(frameWindow.DispatchCommand(216));
    EXPECT_EQ(test::NoteView(a).GetVelocity(), velocity - 4);
    EXPECT_EQ(test::NoteView(b).GetVelocity(), velocity - 4);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild());
}

} // namespace
} // namespace qs
