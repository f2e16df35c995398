// The main window's file commands: what New, Open, Merge and the saves do to
// the song, and that a failed save or read never costs the user the song.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "qscore/base/listkey.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/files/pastespecialargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/listboxargs.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/playbar.h"
#include "qscore/panes/playwindow.h"
#include "qscore/play/playbararithmetic.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/song.h"
#include "qscore/windows/recentfilesmenu.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/filebytes.h"
#include "testsupport/fulldisk.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitwords.h"
#include "testsupport/logcapture.h"
#include "testsupport/realmidifiles.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

constexpr const char* kCaption = "Quillstave Vododava";

class FrameFileCommands : public test::FrameFixture {
protected:
    std::filesystem::path WriteSong(const std::string& name)
    {
        const auto path = folder / name;
        EXPECT_TRUE(io::QS2FileWriter(&context, kCaption).SaveFile(song.get(), path, 0, 77, true, nullptr));
        return path;
    }
    std::filesystem::path WriteMidi(const std::string& name)
    {
        const auto path = folder / name;
        EXPECT_TRUE(MidiFileWriter(&context, kCaption).SaveFile(song.get(), path, 0, 77, true, nullptr));
        return path;
    }
    std::size_t NoteCount() const { return SongOf(context)->GetNoteList().size(); }
    // A save that cannot succeed: the chosen folder does not exist.
    void QueueFailingSave()
    {
        interaction.QueueAnswer(platform::Answer::Yes);
        interaction.QueuePath(folder / "no such folder" / "x.qsw");
    }
    void Drop(const std::filesystem::path& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &drop);
    }
};

TEST_F(FrameFileCommands, AFailedSaveKeepsTheSongWhateverAsksToReplaceIt)
{
    const auto other = WriteMidi("other.mid");
    const auto before = SongOf(context);
    context.SongTexts().SetSongFileName({});
    Edit();
    const struct {
        const char* what;
        std::function<void()> replace;
    } cases[] = {
        {"New", [&] { frame->CMFileNew(); }},
        {"Open", [&] { frame->Open(other, 7); }},
        {"a recent file",
         [&] {
             context.Services().GetConfig()->SetString("Files.Recent.File_1", other.string());
             frame->CMOpenRecentFile(1);
         }},
        {"a dropped file", [&] { Drop(other); }},
    };
    for (const auto& c : cases) {
        QueueFailingSave();
        c.replace();
        EXPECT_EQ(SongOf(context), before) << c.what;
        EXPECT_TRUE(frame->IsSongModified()) << c.what;
    }
    QueueFailingSave();
    QCloseEvent close;
    QApplication::sendEvent(frame.get(), &close);
    EXPECT_FALSE(close.isAccepted()) << "the window stays open";
    EXPECT_TRUE(frame->IsSongModified());
}

// Opening a sound song file leaves nothing about unused beams in the log.
TEST_F(FrameFileCommands, OpeningASoundSongLogsNoUnusedBeams)
{
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::BuildFolder() / "music")) {
        if (entry.path().extension() != ".qsw") continue;
        SCOPED_TRACE(entry.path().filename().string());
        test::LogCapture log;
        ASSERT_TRUE(frame->Open(entry.path(), FilterList::Default));
        ++opened;
        for (const auto& record : log.Records())
            EXPECT_EQ(record.message.find("unused beams"), std::string::npos) << record.message;
    }
    EXPECT_GT(opened, 1);
}

// With "Debug.ShowError" on, what the MIDI file writer reports is shown in a
// box before the save's own message.
TEST_F(FrameFileCommands, AMidiWritersReportIsShownWhenTheSettingAsksForIt)
{
    context.Services().GetConfig()->SetBool("Debug.ShowError", true);
    const auto path = folder / "no such folder" / "x.mid";
    interaction.QueuePath(path);
    EXPECT_FALSE(frame->SaveAs(77));
    const auto& texts = interaction.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Error saving " + path.string() + " Unable to create midi file");
}

// A song its own reader would refuse is not written: the good file stays,
// and the user is told why.
// A song file whose track holds a channel outside the sixteen opens whole,
// the track read as one of no channel of its own, and a box names the track.
TEST_F(FrameFileCommands, ADamagedTrackChannelOpensTheSongAndIsTold)
{
    const auto path = WriteSong("channel.qsw");
    std::string bytes = test::ReadFileBytes(path);
    const std::string name("Piano\0", 6);
    const auto at = bytes.find(name);
    ASSERT_NE(at, std::string::npos);
    bytes[at + io::songformat::kNameFieldSize] = 20;
    test::WriteFileBytes(path, bytes);
    const std::size_t notes = NoteCount();
    ASSERT_TRUE(frame->Open(path, FilterList::Default));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), path);
    EXPECT_EQ(NoteCount(), notes);
    const auto& tracks = SongOf(context)->GetTracks();
    const auto piano = std::ranges::find_if(tracks, [](const auto& each) { return each->GetName() == "Piano"; });
    ASSERT_NE(piano, tracks.end());
    EXPECT_EQ((*piano)->GetChannel(), 255);
    const auto texts = interaction.Texts();
    EXPECT_NE(std::ranges::find(texts, "Parts of the file were damaged and were read otherwise:\ntrack \"Piano\" has "
                                       "channel number 20, outside 0 to 15: it is read as a track of no channel of its "
                                       "own"),
              texts.end());
}

TEST_F(FrameFileCommands, ASaveNeverReplacesAGoodFileWithOneThatCannotBeOpened)
{
    const auto path = WriteSong("good.qsw");
    const std::string good = test::ReadFileBytes(path);
    AddNote({.tick = kLastKeyedTick + 1, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    interaction.QueuePath(path);
    EXPECT_FALSE(frame->SaveAs(77));
    EXPECT_EQ(test::ReadFileBytes(path), good);
    EXPECT_EQ(interaction.Texts().back(), "Unable to save " + path.string() +
                                              ": it holds music at tick 21474672, past the last tick a song can "
                                              "hold (21474671)");
}

TEST_F(FrameFileCommands, NewStartsAnUntitledSongFromTheChosenTemplate)
{
    const auto templateFile = WriteSong("template.qsw");
    context.SongTexts().SetSongFileName(folder / "old.qsw");
    Edit();
    interaction.QueueAnswer(platform::Answer::Cancel);
    frame->CMFileNew();
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "old.qsw") << "Cancel stops New before anything changes";

    interaction.QueueAnswer(platform::Answer::No);
    interaction.QueuePath(templateFile);
    const auto before = SongOf(context);
    frame->CMFileNew();
    EXPECT_NE(SongOf(context), before);
    EXPECT_EQ(NoteCount(), 16U);
    EXPECT_TRUE(context.SongTexts().GetSongFileName().empty());
    EXPECT_FALSE(frame->IsSongModified());
    EXPECT_EQ(interaction.Prompts().back().caption, "Choose Template File");
    QApplication::processEvents();
    EXPECT_EQ(frame->windowTitle().toStdString(), context.SongTexts().GetAppName() + " - Untitled");

    // Without templates New starts an empty song; a cancelled template choice changes nothing.
    const auto current = SongOf(context);
    frame->CMFileNew();
    EXPECT_EQ(SongOf(context), current);
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->useTemplates = false;
    context.Services().SetControlFlags(flags);
    frame->CMFileNew();
    EXPECT_NE(SongOf(context), current);
    EXPECT_EQ(NoteCount(), 0U);
}

// The debug setting only asks about the unsaved changes once more: the steps
// of the song before never reach the opened one, where undoing them wrote the
// old song's objects into it.
// A prototype that is gone, or a template that cannot be read, is told, and
// New still gives a new empty song.
TEST_F(FrameFileCommands, NewGivesAnEmptySongWhenItsTemplateIsMissingOrUnreadable)
{
    test::FakeOSSpecific os;
    os.program = folder / "install" / "bin" / "quillstave";
    os.appData = folder / "data";
    os.music = folder / "music";
    test::RecordingUserInteraction reports(os);
    io::FolderManager folders(os, reports, os.program);
    context.Services().GetConfig()->SetString("Files.Prototype", (folder / "gone.qsw").string());
    folders.Setup(*context.Services().GetConfig());
    context.KeepFolderManager(&folders);
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->useTemplates = false;
    context.Services().SetControlFlags(flags);
    context.SongTexts().SetSongFileName(folder / "old.qsw");

    auto before = SongOf(context);
    frame->CMFileNew();
    EXPECT_NE(SongOf(context), before);
    EXPECT_EQ(NoteCount(), 0U);
    EXPECT_TRUE(context.SongTexts().GetSongFileName().empty());
    ASSERT_FALSE(interaction.Prompts().empty());
    EXPECT_EQ(interaction.Prompts().back().text, "Unable to find file " + (folder / "gone.qsw").string());
    EXPECT_EQ(interaction.Prompts().back().icon, platform::MessageIcon::Warning);

    flags = std::make_shared<ControlFlags>(*flags);
    flags->useTemplates = true;
    context.Services().SetControlFlags(flags);
    test::WriteFileBytes(folder / "bad.qsw", "not a song");
    interaction.QueuePath(folder / "bad.qsw");
    before = SongOf(context);
    frame->CMFileNew();
    EXPECT_NE(SongOf(context), before);
    EXPECT_EQ(NoteCount(), 0U);
    EXPECT_TRUE(interaction.Texts().back().starts_with("Unable to read " + (folder / "bad.qsw").string()));
    EXPECT_FALSE(frame->IsSongModified());
    context.KeepFolderManager(nullptr);
}

TEST_F(FrameFileCommands, OpenForgetsTheUndoHistoryOfTheSongBefore)
{
    const auto other = WriteSong("other.qsw");
    const auto questions = [this] {
        return std::ranges::count_if(interaction.Texts(),
                                     [](const std::string& text) { return text.ends_with("Save file now ?"); });
    };
    const struct {
        std::optional<int> setting;
        int asked;
    } cases[] = {{std::nullopt, 1}, {1, 1}, {0, 2}};
    for (const auto& c : cases) {
        if (c.setting) context.Services().GetConfig()->SetInt("Debug.StartNewOpOnOpen", *c.setting);
        song = std::dynamic_pointer_cast<Song>(SongOf(context));
        SelectFirstNotes(2);
        ASSERT_TRUE(frame->DispatchCommand(24326));
        ASSERT_TRUE(frame->IsSongModified());
        const auto asked = questions();
        interaction.QueueAnswer(platform::Answer::No);
        if (c.asked == 2) interaction.QueueAnswer(platform::Answer::No);
        EXPECT_TRUE(frame->Open(other, 7));
        EXPECT_EQ(questions() - asked, c.asked);
        const auto question = std::ranges::find_if(
            interaction.Prompts(), [](const test::Prompt& prompt) { return prompt.text.ends_with("Save file now ?"); });
        ASSERT_NE(question, interaction.Prompts().end());
        EXPECT_EQ(question->buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(question->icon, platform::MessageIcon::None);
        EXPECT_FALSE(undoManager.GetUndo().CanUndo());
        EXPECT_FALSE(frame->IsSongModified());
        const auto opened = SongOf(context);
        const auto globals = opened->GetGlobalList().size();
        const auto notes = opened->GetNoteList().size();
        frame->DispatchCommand(24321);
        EXPECT_EQ(opened->GetGlobalList().size(), globals);
        EXPECT_EQ(opened->GetNoteList().size(), notes);
    }
    // Cancelled the second time, the file is not read, and Open still ends
    // as it always does: the backup asked for, the page shown at full size.
    song = std::dynamic_pointer_cast<Song>(SongOf(context));
    SelectFirstNotes(2);
    ASSERT_TRUE(frame->DispatchCommand(24326));
    const auto current = SongOf(context);
    context.Services().GetConfig()->SetInt("Files.MakeBackup", 2);
    context.ViewSettings().SetZoomScale(2.0, 1);
    context.ViewSettings().SetCurrentPage(2);
    interaction.QueueAnswer(platform::Answer::No);
    interaction.QueueAnswer(platform::Answer::Cancel);
    EXPECT_FALSE(frame->Open(other, 7));
    EXPECT_EQ(SongOf(context), current);
    EXPECT_TRUE(frame->IsSongModified());
    EXPECT_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "other.~qsw"));
}

TEST_F(FrameFileCommands, AFileThatCannotBeReadIsNamedWithWhatIsWrongAndChangesNothing)
{
    const auto text = folder / "text.mid";
    test::WriteFileBytes(text, "MThd not really");
    const auto before = SongOf(context);
    context.ViewSettings().SetCurrentPage(2);
    context.ViewSettings().SetZoomScale(0.6, 1);
    context.PageGeometry().SetLineGap(90);
    EXPECT_FALSE(frame->Open(text, 7));
    EXPECT_EQ(SongOf(context), before);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 2);
    EXPECT_EQ(context.PageGeometry().GetLineGap(), 90);
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 0.6);
    const auto message = interaction.Texts().back();
    EXPECT_NE(message.find(text.string()), std::string::npos) << message;
    EXPECT_NE(message.find("header claims"), std::string::npos) << message;
    EXPECT_TRUE(frame->GetRecentFiles().ReadList().empty()) << "a file that was not opened is not listed";

    // A file of the kind that is only written is refused the same way.
    std::ofstream(folder / "song.qsjson") << "{}";
    EXPECT_FALSE(frame->Open(folder / "song.qsjson", 7));
    EXPECT_EQ(SongOf(context), before);
}

TEST_F(FrameFileCommands, ASongFileRefusedPartWayChangesNothingAndSaysWhy)
{
    // A song file with a symbol and a chord whose definitions the program does not list.
    auto symbol = std::make_shared<SymbolDefinition>();
    symbol->name = "segno";
    symbol->string = "S";
    symbol->font = "Arial";
    symbol->pointSize = 24;
    context.SupportLists().GetSymbols().push_back(symbol);
    context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>("Am", "A minor", "-----"));
    test::AddSymbolAt(Services(), track, stave, 0, 35, "segno");
    test::AddGuitarTabAt(Services(), track, stave, 0, 40, "Am");
    context.SongTexts().SetSongTitle("Refused");
    context.PageGeometry().SetLineGap(90);
    auto bytes = test::ReadFileBytes(WriteSong("cut.qsw"));
    bytes.resize(bytes.size() - 10);
    test::WriteFileBytes(folder / "cut.qsw", bytes);
    context.SupportLists().GetSymbols().clear();
    context.SupportLists().GetGuitarTabs().clear();
    context.SongTexts().SetSongTitle("Mine");
    context.PageGeometry().SetLineGap(80);

    const auto before = SongOf(context);
    EXPECT_FALSE(frame->Open(folder / "cut.qsw", 7));
    EXPECT_EQ(SongOf(context), before);
    EXPECT_TRUE(context.SupportLists().GetSymbols().empty());
    EXPECT_TRUE(context.SupportLists().GetGuitarTabs().empty());
    EXPECT_EQ(context.SongTexts().GetSongTitle(), "Mine");
    EXPECT_EQ(context.PageGeometry().GetLineGap(), 80);
    const auto message = interaction.Texts().back();
    EXPECT_NE(message.find("Unable to read " + (folder / "cut.qsw").string()), std::string::npos) << message;
    EXPECT_NE(message.find("the file ends inside a record"), std::string::npos) << message;
}

TEST_F(FrameFileCommands, WhatADamagedMidiFileLostIsToldAfterItOpens)
{
    auto bytes = test::ReadFileBytes(WriteMidi("cut.mid"));
    bytes.resize(bytes.size() - 10);
    test::WriteFileBytes(folder / "cut.mid", bytes);
    EXPECT_TRUE(frame->Open(folder / "cut.mid", 7));
    const auto texts = interaction.Texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& t) {
        return t.starts_with("Parts of the file could not be read") && t.find("claims") != std::string::npos;
    }));
}

// Two tracks play one key on one channel, the second struck while the first
// sounds: the first's note-off then ends the second's note in the file. The
// song keeps both whole and says so, and nothing of the file was lost.
TEST_F(FrameFileCommands, WhatAMidiFileKeepsOtherwiseIsARemarkNotALoss)
{
    // Told as damage is, whatever the warnings setting says.
    context.DialogMemory().SetDisableWarning(true);
    test::WriteFileBytes(folder / "shared.mid", test::BytesFromHex("4d546864000000060001000201e0"
                                                                   "4d54726b0000000d00903c508360803c4000ff2f00"
                                                                   "4d54726b0000000e8170903c508360803c4000ff2f00"));
    EXPECT_TRUE(frame->Open(folder / "shared.mid", 7));
    const auto texts = interaction.Texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& t) {
        return t.starts_with("Remarks on reading the file:") && t.find("cut short") != std::string::npos;
    }));
    EXPECT_FALSE(std::ranges::any_of(
        texts, [](const std::string& t) { return t.starts_with("Parts of the file could not be read"); }));
}

// A song's title, composer, user strings and copyright are its own: a file
// that names none of them opens untitled, whatever the song shown before was
// called, so that no save writes another piece's name into it. Real files of
// other programs name some and not others.
TEST_F(FrameFileCommands, AnOpenedSongHasNoTextsOfTheSongBefore)
{
    const auto giveTexts = [this](const std::string& mark) {
        context.SongTexts().SetSongTitle(mark + " title");
        context.SongTexts().SetComposer(mark + " composer");
        context.SongTexts().SetUserString1(mark + " 1");
        context.SongTexts().SetUserString2(mark + " 2");
        context.SongTexts().SetUserString3(mark + " 3");
        context.SongTexts().SetCopyright(mark + " copyright");
    };
    const auto textsOf = [this] {
        const auto& texts = context.SongTexts();
        return std::vector<std::string>{texts.GetSongTitle(),   texts.GetComposer(),    texts.GetUserString1(),
                                        texts.GetUserString2(), texts.GetUserString3(), texts.GetCopyright()};
    };
    const std::string note = "00903c508360803c40";
    test::WriteFileBytes(folder / "nameless.mid",
                         test::BytesFromHex("4d546864000000060000000101e04d54726b0000000d" + note + "00ff2f00"));
    // "Night Song ; Anonymous" as the first track's name.
    test::WriteFileBytes(folder / "named.mid",
                         test::BytesFromHex("4d546864000000060000000101e04d54726b00000027"
                                            "00ff03164e6967687420536f6e67203b20416e6f6e796d6f7573" +
                                            note + "00ff2f00"));
    giveTexts("Before");
    ASSERT_TRUE(frame->Open(folder / "nameless.mid", FilterList::Default));
    EXPECT_EQ(textsOf(), (std::vector<std::string>{"Untitled Composition", "", "", "", "", ""}));
    giveTexts("Before");
    ASSERT_TRUE(frame->Open(folder / "named.mid", FilterList::Default));
    EXPECT_EQ(textsOf(), (std::vector<std::string>{"Night Song", "Anonymous", "", "", "", ""}));
    // What a real file opens with does not hang on what the song before was called.
    for (const auto& path : test::RealMidiFiles()) {
        giveTexts("First");
        ASSERT_TRUE(frame->Open(path, FilterList::Default)) << path;
        const auto afterFirst = textsOf();
        giveTexts("Second");
        ASSERT_TRUE(frame->Open(path, FilterList::Default)) << path;
        EXPECT_EQ(textsOf(), afterFirst) << path;
    }
}

// A song opens at the page its file stored, or at its start: the page and
// the place the song before was shown at belong to that song.
TEST_F(FrameFileCommands, OpeningShowsThePageTheSongFileStoredOrElseItsStart)
{
    context.ViewSettings().SetCurrentPage(3);
    const auto stored = WriteSong("stored.qsw");
    const auto midi = WriteMidi("tune.mid");
    auto& page = frame->GetWorkWindow().GetPageWindow();
    const auto scrollAway = [&] {
        context.ViewSettings().SetCurrentPage(2);
        context.ViewSettings().SetZoomScale(3.0, 1);
        (void)page.BackBuffer();
        page.horizontalScrollBar()->setValue(page.horizontalScrollBar()->maximum() / 2);
        page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum() / 2);
        ASSERT_GT(page.horizontalScrollBar()->value(), 0);
        ASSERT_GT(page.verticalScrollBar()->value(), 0);
    };
    for (const auto& [file, shown] : {std::pair{midi, 1}, std::pair{stored, 3}}) {
        SCOPED_TRACE(file.filename().string());
        scrollAway();
        EXPECT_TRUE(frame->Open(file, 7));
        (void)page.BackBuffer();
        EXPECT_EQ(context.ViewSettings().GetCurrentPage(), shown);
        EXPECT_EQ(page.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(page.verticalScrollBar()->value(), 0);
    }
    context.Services().GetConfig()->SetBool("Preferences.OpenFilesAtLastLocation", false);
    EXPECT_TRUE(frame->Open(stored, 7));
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

TEST_F(FrameFileCommands, SaveKeepsABackupOfTheSongsFileWhateverItsKind)
{
    const auto midi = WriteMidi("tune.mid");
    ASSERT_TRUE(frame->Open(midi, 7));
    Edit();
    interaction.QueuePath(folder / "tune.qsw");
    EXPECT_TRUE(frame->CMFileSave());
    EXPECT_EQ(test::ReadFileBytes(folder / "tune.~mid"), test::ReadFileBytes(midi));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "tune.qsw");
}

TEST_F(FrameFileCommands, TheLoadReportShowsTheOpenedSongAtItsPageBuiltOnce)
{
    context.ViewSettings().SetCurrentPage(2);
    const auto stored = WriteSong("stored.qsw");
    context.ViewSettings().SetCurrentPage(1);
    context.DialogMemory().SetDisableWarning(false);
    auto& page = frame->GetWorkWindow().GetPageWindow();
    std::vector<int> pagesBehindTheReport;
    interaction.SetMessageHandler([&](const std::string&) {
        (void)page.BackBuffer();
        pagesBehindTheReport.push_back(context.ViewSettings().GetCurrentPage());
    });
    EXPECT_TRUE(frame->Open(stored, 7));
    interaction.SetMessageHandler({});
    EXPECT_EQ(pagesBehindTheReport, std::vector<int>{2});
    // The page painted behind the report is the one shown after it.
    EXPECT_FALSE(DisplayListOf(context)->GetRebuild());
}

TEST_F(FrameFileCommands, MergeAddsTheFileAtTheMarkerAsOneUndoStep)
{
    const auto other = WriteMidi("other.mid");
    context.SongTexts().SetSongFileName(folder / "mine.qsw");
    const auto before = SongOf(context);
    interaction.QueuePath(other);
    frame->CMMerge();
    EXPECT_EQ(SongOf(context), before);
    EXPECT_EQ(NoteCount(), 32U);
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "mine.qsw");
    EXPECT_TRUE(frame->IsSongModified());
    EXPECT_TRUE(frame->GetRecentFiles().ReadList().empty());
    SongOf(context)->Undo();
    EXPECT_EQ(NoteCount(), 16U);
}

// Show Directories asks for a support list that is missing; cancelled, the
// chooser's empty answer is what the list shows.
TEST_F(FrameFileCommands, ACancelledSupportFileChoiceShowsNoPath)
{
    test::FakeOSSpecific os;
    os.program = folder / "install" / "bin" / "quillstave";
    os.appData = folder / "data";
    test::RecordingUserInteraction reports(os);
    io::FolderManager folders(os, reports, os.program);
    context.Services().GetConfig()->SetString("Patches.DrumFile", "missing.lst");
    folders.Setup(*context.Services().GetConfig());
    context.KeepFolderManager(&folders);
    std::vector<std::string> rows;
    interaction.SetDialogHandler([&rows](int, std::any& record) {
        if (auto* list = dlg::RecordOf<dlg::ListBoxArgs>(record)) rows = list->rows;
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(518));
    context.KeepFolderManager(nullptr);
    const auto drum = std::ranges::find(rows, "Drum File");
    ASSERT_NE(drum, rows.end());
    EXPECT_EQ(*(drum + 1), "");
    EXPECT_EQ(*(drum + 2), "<file not found>");
}

// An older song file (".qso") is only opened: it is merged into no song and
// starts no new one.
TEST_F(FrameFileCommands, AnOlderSongFileIsReadOnlyByOpen)
{
    const auto older = WriteSong("older.qso");
    const auto before = SongOf(context);
    interaction.QueuePath(older);
    frame->CMMerge();
    EXPECT_EQ(NoteCount(), 16U);
    EXPECT_FALSE(frame->IsSongModified());
    EXPECT_TRUE(interaction.Texts().back().starts_with("Unable to read " + older.string()));

    interaction.QueuePath(older);
    frame->CMFileNew();
    EXPECT_EQ(NoteCount(), 0U) << "the new song starts empty";

    EXPECT_TRUE(frame->Open(older, 7));
    EXPECT_EQ(NoteCount(), 16U);
    EXPECT_NE(SongOf(context), before);
}

// Merged music past the song's old end is within the player bar's reach,
// also when the bar was hidden while merging.
TEST_F(FrameFileCommands, MergeStretchesThePlayBarOverTheLongerSong)
{
    const auto other = WriteSong("other.qsw");
    const Tick oldEnd = song->GetSongEndWithMarkers();
    auto& bar = frame->GetPlayWindow().GetPlayBar();
    ASSERT_EQ(bar.GetRange(), playbar::RangeFor(oldEnd));
    for (const bool hidden : {false, true}) {
        if (hidden) frame->GetPlayWindow().hide();
        ViewStateOf(&context)->marker.tick = song->GetSongEndWithMarkers();
        interaction.QueuePath(other);
        frame->CMMerge();
        EXPECT_GT(song->GetSongEndWithMarkers(), oldEnd) << hidden;
        EXPECT_EQ(bar.GetRange(), playbar::RangeFor(song->GetSongEndWithMarkers())) << hidden;
    }
}

// The texts of a merged file are part of the merge's step: Undo takes them
// back with the notes, Redo brings them back.
TEST_F(FrameFileCommands, UndoOfAMergeTakesTheMergedTextsBack)
{
    song->AddToList(test::MakeTextAt(Services(), track, {2000, 3000}, 0, "Fine",
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    const auto before = song->GetTextList();
    interaction.QueuePath(WriteSong("other.qsw"));
    frame->CMMerge();
    const auto after = song->GetTextList();
    ASSERT_EQ(after.size(), 2U);
    song->Undo();
    EXPECT_EQ(NoteCount(), 16U);
    EXPECT_EQ(song->GetTextList(), before) << "the merged text stays";
    song->Redo();
    EXPECT_EQ(NoteCount(), 32U);
    EXPECT_EQ(song->GetTextList(), after);
}

TEST_F(FrameFileCommands, MergeTakesTheFilesSettingsAndItsTextsWhereTheFilterLetsThemIn)
{
    const int lineGap = context.PageGeometry().GetLineGap();
    context.SongTexts().SetSongTitle("Other tune");
    context.PageGeometry().SetLineGap(lineGap + 4);
    const auto other = WriteSong("other.qsw");
    auto& merge = context.Services().GetFilters()[FilterList::Merge];
    for (const bool textsLetIn : {true, false}) {
        context.SongTexts().SetSongTitle("Mine");
        context.PageGeometry().SetLineGap(lineGap);
        merge.Set(Filter::SongTexts, textsLetIn);
        interaction.QueuePath(other);
        frame->CMMerge();
        EXPECT_EQ(context.SongTexts().GetSongTitle(), textsLetIn ? "Other tune" : "Mine");
        EXPECT_EQ(context.PageGeometry().GetLineGap(), lineGap + 4);
    }
}

// What a merge takes of the merged file's settings and texts is part of its
// step: Undo gives the song's own back, Redo takes the file's again.
TEST_F(FrameFileCommands, UndoOfAMergeGivesTheSongsSettingsAndTextsBack)
{
    const int lineGap = context.PageGeometry().GetLineGap();
    context.SongTexts().SetSongTitle("Other tune");
    context.SongTexts().SetCopyright("");
    context.PageGeometry().SetLineGap(lineGap + 4);
    const auto other = WriteSong("other.qsw");
    context.SongTexts().SetSongTitle("Mine");
    context.SongTexts().SetCopyright("All Rights Reserved");
    context.PageGeometry().SetLineGap(lineGap);
    ASSERT_TRUE(frame->Open(WriteMidi("mine.mid"), FilterList::Default));
    const auto saved = [this] {
        return io::QS2FileWriter(&context, kCaption)
            .SaveImage(SongOf(context).get(), 0, io::songformat::kNewestRevision, true, nullptr);
    };
    const auto opened = saved();
    interaction.QueuePath(other);
    frame->CMMerge();
    const auto merged = saved();
    ASSERT_EQ(context.SongTexts().GetSongTitle(), "Other tune");
    ASSERT_EQ(context.SongTexts().GetCopyright(), "");
    frame->CMUndo();
    EXPECT_EQ(context.SongTexts().GetSongTitle(), "Mine");
    EXPECT_EQ(context.SongTexts().GetCopyright(), "All Rights Reserved");
    EXPECT_EQ(context.PageGeometry().GetLineGap(), lineGap);
    EXPECT_EQ(saved(), opened);
    frame->CMRedo();
    EXPECT_EQ(context.SongTexts().GetCopyright(), "");
    EXPECT_EQ(context.PageGeometry().GetLineGap(), lineGap + 4);
    EXPECT_EQ(saved(), merged);
}

TEST_F(FrameFileCommands, OpenSpecialReadsWithTheInputFilterChosenInItsDialog)
{
    const auto midi = WriteMidi("tune.mid");
    interaction.SetDialogHandler([](int id, std::any& record) {
        auto* args = std::any_cast<data::PasteSpecialArgs*>(record);
        EXPECT_EQ(id, data::kPasteSpecialDialogId);
        EXPECT_EQ(args->type, FilterList::FileIn);
        EXPECT_EQ(args->caption, "Open Special");
        args->filterSets[FilterList::FileIn].Set(Filter::Lyrics, false);
        return platform::Answer::Ok;
    });
    interaction.QueuePath(midi);
    frame->CMFileOpenSpecial();
    EXPECT_EQ(context.SongTexts().GetSongFileName(), midi);
    EXPECT_FALSE(context.Services().GetFilters().at(FilterList::FileIn).Has(Filter::Lyrics));

    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Cancel; });
    interaction.QueuePath(WriteMidi("second.mid"));
    frame->CMFileOpenSpecial();
    EXPECT_EQ(context.SongTexts().GetSongFileName(), midi) << "a cancelled dialog opens nothing";
}

TEST_F(FrameFileCommands, SavesWriteWhereTheirKindHasAWriter)
{
    // Save As to a name of a kind nothing writes adds the song file's extension.
    Edit();
    interaction.QueuePath(folder / "notes.txt");
    EXPECT_TRUE(frame->SaveAs(77));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "notes.txt.qsw");

    // Save as Template names the song after the template.
    interaction.QueuePath(folder / "mytemplate.qsw");
    frame->CMSaveAsTemplate();
    EXPECT_TRUE(std::filesystem::exists(folder / "mytemplate.qsw"));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "mytemplate.qsw");
    EXPECT_EQ(interaction.Prompts().back().caption, "Save Template File");

    // A backup that cannot be made is told, with its reason, before the
    // save; Yes saves without it.
    std::filesystem::create_directories(folder / "mytemplate.~qsw" / "in the way");
    Edit();
    interaction.QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(frame->CMFileSave());
    EXPECT_FALSE(frame->IsSongModified());
    EXPECT_TRUE(interaction.Texts().back().starts_with("Unable to make a backup copy of " +
                                                       (folder / "mytemplate.qsw").string() + ": "))
        << interaction.Texts().back();
    EXPECT_TRUE(interaction.Texts().back().ends_with(".\nSave without a backup copy?"));
    EXPECT_EQ(interaction.Prompts().back().icon, platform::MessageIcon::Warning);

    // Export writes the older revision into the song file.
    interaction.QueuePath(folder / "old.qsw");
    EXPECT_TRUE(frame->DispatchCommand(32818));
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFileBytes(folder / "old.qsw").at(20)), 74);
}

// On a full disk the backup is written as the song is, beside it and then
// renamed: the backup before it stays whole, and where there was none none is
// left of no bytes. Its failure is asked about first, before the save runs;
// No leaves the song unsaved, Yes goes on to the save's own failure.
TEST_F(FrameFileCommands, ABackupThatCannotBeWrittenLeavesTheOldOneAndIsToldFirst)
{
    for (int i = 0; i < 200; ++i)
        AddNote({.tick = i * 240, .pitch = 30 + i % 12, .duration = 240, .stave = stave, .track = track});
    const auto path = WriteSong("big.qsw");
    const auto backup = folder / "big.~qsw";
    const std::string songBytes = test::ReadFileBytes(path);
    ASSERT_GT(songBytes.size(), 8192u);
    context.SongTexts().SetSongFileName(path);
    for (const bool hadBackup : {false, true}) {
        for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << hadBackup << " " << static_cast<int>(answer));
            std::filesystem::remove(backup);
            if (hadBackup) test::WriteFileBytes(backup, "the backup before");
            Edit();
            const std::size_t told = interaction.Texts().size();
            interaction.QueueAnswer(answer);
            bool saved = true;
            {
                const test::FullDisk full(4096);
                saved = frame->CMFileSave();
            }
            EXPECT_FALSE(saved);
            EXPECT_TRUE(frame->IsSongModified());
            EXPECT_EQ(std::filesystem::exists(backup), hadBackup);
            if (hadBackup) {
                EXPECT_EQ(test::ReadFileBytes(backup), "the backup before");
            }
            EXPECT_EQ(test::ReadFileBytes(path), songBytes);
            const auto texts = interaction.Texts();
            ASSERT_EQ(texts.size(), told + (answer == platform::Answer::Yes ? 2 : 1));
            EXPECT_TRUE(texts[told].starts_with("Unable to make a backup copy of " + path.string() + ": cannot write"))
                << texts[told];
            if (answer == platform::Answer::Yes) {
                EXPECT_TRUE(texts[told + 1].starts_with("Unable to save " + path.string()));
            }
        }
    }
}

// The chooser asks before it gives the name of a file that is there, but a
// save adds the song file's extension after it closed: a file of that name is
// asked about too, and No returns to the chooser.
TEST_F(FrameFileCommands, EverySaveAsksBeforeReplacingTheFileItsAddedExtensionNames)
{
    const auto replaceText = [](const std::filesystem::path& path) {
        return path.string() + " already exists.\nDo you want to replace it?";
    };
    const auto saveChoosers = [&] {
        return std::ranges::count(interaction.Prompts(), test::Prompt::Kind::SaveFile, &test::Prompt::kind);
    };
    const struct {
        const char* what;
        int command;
        const char* typed;   // as the chooser gives it
        const char* written; // the name the extension makes
    } cases[] = {
        {"Save As", 24334, "Sonata 1.2", "Sonata 1.2.qsw"},
        {"Save As", 24334, "notes.txt", "notes.txt.qsw"},
        {"Export", 32818, "Sonata 1.2", "Sonata 1.2.qsw"},
        {"Save as Template", 32807, "Sonata 1.2", "Sonata 1.2.qsw"},
        {"Save as Template", 32807, "book.qsjson", "book.qsjson.qsw"},
        {"Save as Template", 32807, "noextension", "noextension.qsw"},
    };
    for (const auto& c : cases) {
        const auto typed = folder / c.typed;
        const auto written = folder / c.written;
        test::WriteFileBytes(written, "kept");
        const auto kept = test::ReadFileBytes(written);
        context.SongTexts().SetSongFileName({});

        // No, then the chooser is cancelled: the other file stays as it was.
        const auto choosersBefore = saveChoosers();
        interaction.QueuePath(typed);
        interaction.QueueAnswer(platform::Answer::No);
        EXPECT_TRUE(frame->DispatchCommand(c.command)) << c.what;
        EXPECT_EQ(interaction.Texts().back(), replaceText(written)) << c.what << ' ' << c.typed;
        const auto& question = interaction.Prompts()[interaction.Prompts().size() - 2];
        EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(question.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(saveChoosers() - choosersBefore, 2) << c.what << ": No chooses again";
        EXPECT_EQ(test::ReadFileBytes(written), kept) << c.what << ' ' << c.typed;
        EXPECT_TRUE(context.SongTexts().GetSongFileName().empty()) << c.what;

        // No, then another name: that one is written and nothing else.
        const auto other = folder / (std::string("other ") + c.written);
        interaction.QueuePath(typed);
        interaction.QueueAnswer(platform::Answer::No);
        interaction.QueuePath(other);
        EXPECT_TRUE(frame->DispatchCommand(c.command));
        EXPECT_TRUE(std::filesystem::exists(other)) << c.what << ' ' << c.typed;
        EXPECT_EQ(test::ReadFileBytes(written), kept) << c.what << ' ' << c.typed;

        // Yes replaces it.
        interaction.QueuePath(typed);
        interaction.QueueAnswer(platform::Answer::Yes);
        EXPECT_TRUE(frame->DispatchCommand(c.command));
        EXPECT_NE(test::ReadFileBytes(written), kept) << c.what << ' ' << c.typed;
        EXPECT_TRUE(test::ReadFileBytes(written).starts_with(test::ReadFileBytes(other).substr(0, 4)));
    }

    // The name the chooser gave is its own question, not asked twice; and a
    // name that is free is not asked about.
    const auto questions = interaction.Texts().size();
    for (const char* name : {"Sonata 1.2.qsw", "fresh 2.0"}) {
        interaction.QueuePath(folder / name);
        EXPECT_TRUE(frame->SaveAs(77));
    }
    EXPECT_EQ(interaction.Texts().size(), questions);
    EXPECT_TRUE(std::filesystem::exists(folder / "fresh 2.0.qsw"));
}

TEST_F(FrameFileCommands, AWriteProtectedSongFileIsRefusedAndKeptAsItWas)
{
    const auto path = WriteSong("kept.qsw");
    const auto before = test::ReadFileBytes(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    context.SongTexts().SetSongFileName(path);
    AddNote({.tick = 4800, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    Edit();

    EXPECT_FALSE(frame->CMFileSave());
    EXPECT_EQ(interaction.Texts().back(), "Unable to save " + path.string() + ": the file is write-protected");
    EXPECT_EQ(test::ReadFileBytes(path), before);
    EXPECT_TRUE(frame->IsSongModified());
}

TEST_F(FrameFileCommands, SpecialFilesAreRefusedAtOnceWithTheirReason)
{
    const auto pipe = folder / "pipe.mid";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.mid");
    std::filesystem::create_symlink("/dev/zero", folder / "zero.qsw");
    ASSERT_EQ(::mkfifo((folder / "pipe.qsw").c_str(), 0600), 0);
    const auto before = SongOf(context);
    for (const auto& path : {pipe, folder / "zero.mid", folder / "pipe.qsw", folder / "zero.qsw"}) {
        EXPECT_FALSE(frame->Open(path, 7)) << path;
        EXPECT_EQ(SongOf(context), before) << path;
        const auto message = interaction.Texts().back();
        EXPECT_TRUE(message.starts_with("Unable to read " + path.string())) << message;
        if (path.extension() == ".mid") {
            EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace qs
