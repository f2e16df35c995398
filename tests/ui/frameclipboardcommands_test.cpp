// The clipboard commands as the user reaches them: the selection carried as
// the song image itself between windows, Cut, refused images, Replicate and
// Paste Special; and the Edit, Settings and Help commands beside them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qtclipboard.h"
#include "qscore/base/listkey.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/clipboard/currentfontargs.h"
#include "qscore/editors/clipboard/replicateargs.h"
#include "qscore/editors/files/pastespecialargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/staves/choosetrackargs.h"
#include "qscore/editors/warning/warningargs.h"
#include "qscore/io/musicfileimage.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/itextview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/iselectlist.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitwords.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "ui/installedfolders.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using test::kCopy;
using test::kPaste;
using test::kPasteSpecial;
using test::kReplicate;

// These numbers are what DispatchCommand is given in place of a menu choice, so they have to stay
// equal to the ids the main window handles. The names brought in by using come from the shared
// test header instead.
constexpr int kCut = 24322;
constexpr int kEditUndo = 24321;
constexpr int kEditRedo = 24329;
constexpr int kMidiFilters = 345;
constexpr int kSaveAsSpecial = 117;
constexpr int kCurrentFont = 516;
constexpr int kViewHelp = 914;
constexpr int kWhatsNew = 32805;
constexpr int kSoftwareLicences = 32826;
using test::kBeamSelected;
using test::kClear;
using test::kSelectAll;
using test::kTieSelected;
// The format name under which the window puts a copied selection on the clipboard. The tests both
// read and plant data under it, so it must match the window's own name exactly, or every planted
// image would go unseen.
constexpr const char* kSongImage = "application/x-qsw";

class FrameClipboardCommandsTest : public test::FrameFixture {
protected:
    // Building the fixture's song may leave undo steps, and the system clipboard outlives a single
    // test. Both are emptied here so that CanUndo and HasFormat report only what the test itself
    // has done.
    FrameClipboardCommandsTest()
    {
        song->ClearUndo();
        QApplication::clipboard()->clear();
    }

    // Replaces the selection with count notes, starting at position from in the note list. The
    // index is already one ahead when it is compared with the end: for (4, 3) positions 0 to 3 are
    // skipped, positions 4, 5 and 6 give 5, 6 and 7 and are taken, and position 7 gives 8 and
    // stops the loop. A count of 0 just clears the selection.
    void SelectNotes(std::size_t from, std::size_t count)
    {
        song->GetSelectList().Clear();
        std::size_t index = 0;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (index++ < from) continue;
            if (index > from + count) break;
            if (auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
                song->GetSelectList().AddObject(selectable);
        }
    }
    // Ticks come back in the order of the note list, unsorted, so tests can use front() and back()
    // to check the list's own order. An entry that is not a music object view is left out, which
    // also lowers the count that many tests compare.
    static std::vector<Tick> NoteTicks(const ISong& of)
    {
        std::vector<Tick> ticks;
        for (const auto& [key, object] : of.GetNoteList()) {
            if (const auto* note = dynamic_cast<const IMusicObjectView*>(object.get()))
                ticks.push_back(note->GetTick());
        }
        return ticks;
    }
    [[nodiscard]] std::string UndoCaption() const { return undoManager.GetUndo().GetUndoCaption(); }
    [[nodiscard]] bool CanUndo() const { return undoManager.GetUndo().CanUndo(); }
    // The marker is where a paste lands. It is set straight in the window's state, without a click
    // on the page.
    void SetMarker(Tick tick) { context.Ports().GetStateFactory()->GetState().marker.tick = tick; }

    // A second way into the clipboard the window's commands use: what Copy puts there is read back
    // through it, and bad images are planted through it.
    platform::qt::QtClipboard clipboard;
};

// A second main window over its own song: one stave and track of the same names, no notes.
class OtherWindow : public test::SongKit {
public:
    // The page is set up first, then the track and stave are added, and the undo list is emptied
    // last, so that a paste is the only step the test finds. The names match those of the first
    // window's song.
    explicit OtherWindow(test::ScriptedUserInteraction& interaction)
    {
        test::StartSongOnPage(*this);
        AddTrack("Piano");
        AddStave("Melody", 0, ClefType::Treble);
        song->ClearUndo();
        frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
        frame->show();
        QApplication::processEvents();
    }
    // The window was built over the context of the SongKit base, so it must be gone before that
    // base is taken down.
    ~OtherWindow() { frame.reset(); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    std::unique_ptr<QSFrameWindow> frame;
};

TEST_F(FrameClipboardCommandsTest, ACopyInOneWindowPastesIntoAnotherSongAsOneStep)
{
    EXPECT_FALSE(frame->DispatchCommand(kCopy)) << "nothing selected";
    // The fixture's notes stand 240 ticks apart from tick 0, so these are the notes at 960, 1200
    // and 1440. The marker put at 2400 must not count: by default a copy is measured from its
    // earliest note, not from the marker.
    SelectNotes(4, 3);
    SetMarker(2400);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    // The clipboard carries the image itself, with a picture beside it.
    const auto image = clipboard.GetData(kSongImage);
    ASSERT_TRUE(image);
    EXPECT_GT(image->size(), 64U);
    EXPECT_TRUE(clipboard.HasFormat("image/png"));
    EXPECT_EQ(NoteTicks(*song).size(), 16U) << "Copy changes nothing";
    EXPECT_FALSE(CanUndo());

    OtherWindow other(interaction);
    // The first selected note, from 960, lands on 480 and the others keep their distance: 1200
    // becomes 720 and 1440 becomes 960.
    other.context.Ports().GetStateFactory()->GetState().marker.tick = 480;
    ASSERT_TRUE(other.frame->DispatchCommand(kPaste));
    // The copy starts at the earliest selected note and lands at the marker.
    EXPECT_EQ(NoteTicks(*other.song), (std::vector<Tick>{480, 720, 960}));
    EXPECT_EQ(other.undoManager.GetUndo().GetUndoCaption(), "Paste");
    // A single Undo has to empty the song again, which shows that the three notes went in as one
    // step.
    other.song->Undo();
    EXPECT_TRUE(NoteTicks(*other.song).empty());
}

// With "Debug.ShowError" on, what a paste's reader reports is shown in a box as well as logged.
TEST_F(FrameClipboardCommandsTest, APastesReportIsShownWhenTheSettingAsksForIt)
{
    SelectNotes(0, 2);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    const auto config = context.Services().GetConfig();
    // The limits are narrowed only after the copy, so that the image is good but both of its notes
    // fall outside 100 to 110 when it is read. Each note gives one report, hence two equal texts.
    config->SetInt("Limits.LowestPitch", 100);
    config->SetInt("Limits.HighestPitch", 110);
    config->SetBool("Debug.ShowError", true);
    frame->DispatchCommand(kPaste);
    EXPECT_EQ(std::ranges::count(interaction.Texts(), "Error loading Load File Note out of range."), 2);
}

TEST_F(FrameClipboardCommandsTest, CopyFromTheMarkerWhenTheSettingSaysSo)
{
    // With this setting at 0 the copy is measured from the marker and not from the earliest
    // selected note. The marker at -1 counts as the start of the song, so the note at 960 keeps
    // 960 as its distance. Pasted at marker 0 it comes down on tick 960 again, beside the
    // original, which makes two there; measured from the note itself it would have landed on 0.
    context.Services().GetConfig()->SetInt("Modes.CopyUsingLowestSelectedBeat", 0);
    SelectNotes(4, 1);
    SetMarker(-1);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    SelectNotes(0, 0);
    SetMarker(0);
    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    // Written from tick 0, the note keeps its distance from the start.
    const auto ticks = NoteTicks(*song);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 960), 2);
}

TEST_F(FrameClipboardCommandsTest, CutRemovesTheSelectionAsOneStepAfterItsImageIsOnTheClipboard)
{
    SelectNotes(0, 4);
    ASSERT_TRUE(frame->DispatchCommand(kCut));
    EXPECT_TRUE(clipboard.HasFormat(kSongImage));
    // Four of the 16 notes are gone, those at 0, 240, 480 and 720. The removal is filed under the
    // caption of Clear, so Undo offers "Clear" after a Cut. Pasting at marker 0 then fills the
    // same four places.
    EXPECT_EQ(NoteTicks(*song).size(), 12U);
    EXPECT_EQ(UndoCaption(), "Clear");
    SetMarker(0);
    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    EXPECT_EQ(NoteTicks(*song).size(), 16U);
    EXPECT_EQ(NoteTicks(*song).front(), 0);
}

// A selection the song writer refuses puts nothing on the clipboard, and Cut
// then removes nothing: the music would be gone with no copy to paste back.
TEST_F(FrameClipboardCommandsTest, ASelectionThatCannotBeWrittenIsNotCutAndSaysSo)
{
    // This note starts past the last tick that a song can hold, which makes the writer refuse the
    // whole selection. It is the 17th note, so the selection below has to reach 17 to include it.
    AddNote({.tick = kLastKeyedTick + 10, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    SelectNotes(0, 17);
    // Copy runs first and Cut second over the same selection. As the fixture emptied the
    // clipboard, finding no song image after either one means that neither put anything there, and
    // 17 notes after Cut mean that it stopped before removing.
    for (const int command : {kCopy, kCut}) {
        SCOPED_TRACE(command);
        (void)frame->DispatchCommand(command);
        ASSERT_FALSE(interaction.Texts().empty());
        EXPECT_EQ(interaction.Texts().back(), "The selection could not be put on the clipboard.");
        EXPECT_FALSE(clipboard.HasFormat(kSongImage));
        EXPECT_EQ(NoteTicks(*song).size(), 17U);
    }
}

TEST_F(FrameClipboardCommandsTest, AnImageThatCannotBeReadIsRefusedAndChangesNothing)
{
    SelectNotes(0, 4);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    const auto whole = *clipboard.GetData(kSongImage);
    // Three ways for an image to be bad: nothing at all, a few bytes that are only a path, and the
    // first half of a good image, which begins correctly and breaks off. The last one matters
    // most, as the reader can get some way into it before it fails.
    const std::vector<std::vector<std::uint8_t>> images{
        {},
        {'/', 't', 'm', 'p', '/', 'a', '.', 'q', 's'},
        std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
    };
    for (const auto& bytes : images) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(clipboard.SetData({{kSongImage, bytes}}));
        // The number of prompts is taken before each paste, so that exactly one new message is
        // required for each bad image, whatever earlier rounds have left in the list.
        const std::size_t prompts = interaction.Prompts().size();
        frame->DispatchCommand(kPaste);
        EXPECT_EQ(NoteTicks(*song).size(), 16U);
        EXPECT_FALSE(CanUndo()) << "no step opened";
        EXPECT_FALSE(frame->IsSongModified());
        ASSERT_EQ(interaction.Prompts().size(), prompts + 1);
        EXPECT_NE(interaction.Prompts().back().text.find("no music that can be pasted"), std::string::npos);
    }
}

// Another program may put any amount under the program's format: more than a
// song file may hold is refused by its size, before it is copied or read,
// even when it starts with a good image.
TEST_F(FrameClipboardCommandsTest, AnImageLongerThanASongFileIsRefusedBySize)
{
    SelectNotes(0, 4);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    auto image = *clipboard.GetData(kSongImage);
    // Growing the vector keeps the good image at the front and fills the rest with zeros up to one
    // byte over the limit. The message must name that byte count, which shows that the size was
    // the reason for the refusal.
    image.resize(kLargestMusicFileBytes + 1);
    ASSERT_TRUE(clipboard.SetData({{kSongImage, std::move(image)}}));
    const std::size_t prompts = interaction.Prompts().size();

    frame->DispatchCommand(kPaste);

    EXPECT_EQ(NoteTicks(*song).size(), 16U);
    EXPECT_FALSE(CanUndo()) << "no step opened";
    ASSERT_EQ(interaction.Prompts().size(), prompts + 1);
    EXPECT_NE(interaction.Prompts().back().text.find(std::to_string(kLargestMusicFileBytes + 1) + " bytes"),
              std::string::npos)
        << interaction.Prompts().back().text;
}

TEST_F(FrameClipboardCommandsTest, PasteWaitsForASongImage)
{
    // Only plain text is offered, and the clipboard takes ownership of the object, so it is not
    // deleted here. All three commands that need a song image must then be refused by
    // DispatchCommand itself.
    auto* text = new QMimeData;
    text->setText("/tmp/song.qs");
    QApplication::clipboard()->setMimeData(text);
    for (const int id : {kPaste, kPasteSpecial, kReplicate}) EXPECT_FALSE(frame->DispatchCommand(id)) << id;
}

TEST_F(FrameClipboardCommandsTest, ReplicatePastesEveryCopyInOneStepAndKeepsItsValues)
{
    SelectNotes(0, 1);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    SetMarker(0);
    std::vector<dlg::ReplicateArgs> shown;
    dlg::ReplicateArgs answer{1, 0, 3};
    platform::Answer result = platform::Answer::Ok;
    // The handler notes the values the dialog opens with before it overwrites them, and then
    // answers with result. It holds answer and result by reference, so the later assignments steer
    // the next two dialogs without a new handler.
    interaction.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kReplicateDialogId);
        auto* args = dlg::RecordOf<dlg::ReplicateArgs>(record);
        shown.push_back(*args);
        *args = answer;
        return result;
    });
    ASSERT_TRUE(frame->DispatchCommand(kReplicate));
    const auto ticks = NoteTicks(*song);
    EXPECT_EQ(ticks.size(), 19U);
    // The copied note goes in at the marker, one bar on and two bars on, with 960 ticks to the
    // bar: 0, 960 and 1920. An original note stands at each of those ticks, so each must now hold
    // two, and 16 + 3 gives 19 notes.
    for (const Tick tick : {0, 960, 1920}) EXPECT_EQ(std::count(ticks.begin(), ticks.end(), tick), 2) << tick;
    EXPECT_EQ(UndoCaption(), "Replicate");
    song->Undo();
    EXPECT_EQ(NoteTicks(*song).size(), 16U) << "all copies are one step";

    // The dialog is opened twice more. This time it is filled with fives and cancelled, so the
    // third opening must still show 1 bar and 3 copies. That third one is accepted with a count of
    // 0, which must paste nothing and open no step.
    answer = {5, 5, 5};
    result = platform::Answer::Cancel;
    frame->DispatchCommand(kReplicate);
    result = platform::Answer::Ok;
    answer = {0, 0, 0};
    frame->DispatchCommand(kReplicate);
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].count, 0) << "the first use starts from zero";
    for (const auto& kept : {shown[1], shown[2]}) {
        EXPECT_EQ(kept.bars, 1);
        EXPECT_EQ(kept.count, 3) << "a cancelled change is not kept";
    }
    EXPECT_EQ(NoteTicks(*song).size(), 16U) << "a count of 0 pastes nothing";
    EXPECT_FALSE(frame->IsSongModified()) << "and leaves no step that undoes nothing";
}

TEST_F(FrameClipboardCommandsTest, ReplicateMakesNoMoreCopiesThanItsBound)
{
    SelectNotes(0, 1);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    SetMarker(0);
    // The call goes past the dialog, so the bound is checked in the command itself. One copy too
    // many refuses the whole request: no notes are added, not even the first 1000 copies.
    EXPECT_FALSE(frame->CMReplicate(1, 0, dlg::kMostReplicateCopies + 1));
    ASSERT_FALSE(interaction.Prompts().empty());
    EXPECT_EQ(interaction.Prompts().back().text, "Replicate makes at most 1000 copies.");
    EXPECT_EQ(NoteTicks(*song).size(), 16U);
    EXPECT_FALSE(CanUndo());
}

TEST_F(FrameClipboardCommandsTest, TheFilterCommandsEditTheirSetAndPasteSpecialPastesThroughIt)
{
    SelectNotes(0, 2);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    struct Case {
        int command;
        int type;
        const char* caption;
    };
    // All three commands open the same dialog and differ in the filter set they edit and in the
    // caption. Cancel is tried before Ok for each, so the Ok round starts from filters that the
    // cancelled one has left alone.
    for (const auto& [command, type, caption] : {Case{kMidiFilters, FilterList::Default, "Set Filters"},
                                                 Case{kSaveAsSpecial, FilterList::FileOut, "Save As Special"},
                                                 Case{kPasteSpecial, FilterList::PasteSpecial, "Paste Special"}}) {
        SCOPED_TRACE(caption);
        for (const auto answer : {platform::Answer::Cancel, platform::Answer::Ok}) {
            interaction.SetDialogHandler([&, answer](int id, std::any& record) {
                EXPECT_EQ(id, data::kPasteSpecialDialogId);
                auto* args = std::any_cast<data::PasteSpecialArgs*>(record);
                EXPECT_EQ(args->type, type);
                EXPECT_EQ(args->caption, caption);
                // The handler flips Lyrics in the Play set whichever set the command is about. The
                // dialog works on sets of its own, so the flip reaches the program's filters after
                // Ok and is lost after Cancel.
                args->filterSets[FilterList::Play].Set(
                    Filter::Lyrics, !context.Services().GetFilters()[FilterList::Play].Has(Filter::Lyrics));
                return answer;
            });
            const bool before = context.Services().GetFilters()[FilterList::Play].Has(Filter::Lyrics);
            SetMarker(0);
            const std::size_t notes = NoteTicks(*song).size();
            frame->DispatchCommand(command);
            const bool ok = answer == platform::Answer::Ok;
            EXPECT_EQ(context.Services().GetFilters()[FilterList::Play].Has(Filter::Lyrics), ok ? !before : before);
            // Of the three commands only Paste Special goes on to paste, and only after Ok. That
            // adds the two copied notes; the other five rounds must leave the count as it was.
            const bool pasted = ok && command == kPasteSpecial;
            EXPECT_EQ(NoteTicks(*song).size(), notes + (pasted ? 2 : 0));
        }
    }
    EXPECT_EQ(UndoCaption(), "Paste");
}

// Paste Special's "Use current track" puts the pasted notes on the current
// track, not on the track they were copied from.
TEST_F(FrameClipboardCommandsTest, APasteSpecialIntoTheCurrentTrackPutsTheNotesThere)
{
    const auto bass = AddTrack("Bass");
    SelectNotes(0, 2);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    song->GetSelectList().Clear();
    // The current track is changed after the copy, so the notes' own track and the current one
    // differ and the test can tell which of the two the paste went by.
    song->SetCurrentTrack(bass);
    SetMarker(4800);
    interaction.SetDialogHandler([](int, std::any& record) {
        Filter& filter = std::any_cast<data::PasteSpecialArgs*>(record)->filterSets[FilterList::PasteSpecial];
        // Both flags are needed: Tracks off keeps the copied track from being used, and
        // UseCurrentTrack on names the track to use in its place. The song must still have two
        // tracks at the end, so the paste brought in none of its own.
        filter.Set(Filter::Tracks, false);
        filter.Set(Filter::UseCurrentTrack, true);
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kPasteSpecial));
    std::size_t onBass = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        if (const auto* note = dynamic_cast<const IMusicObjectView*>(object.get()); note && note->GetTrack() == bass)
            ++onBass;
    }
    EXPECT_EQ(onBass, 2U);
    EXPECT_EQ(song->GetTracks().size(), 2U);
}

TEST_F(FrameClipboardCommandsTest, APasteTheFilterLeavesEmptyKeepsItsEmptyStep)
{
    SelectNotes(0, 2);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    interaction.SetDialogHandler([](int, std::any& record) {
        Filter& filter = std::any_cast<data::PasteSpecialArgs*>(record)->filterSets[FilterList::PasteSpecial];
        // With neither the copied nor the current track, and neither the copied nor the current
        // stave, no pasted note has a place to go. The command still counts as done, and its
        // "Paste" step stays in the undo list with nothing in it.
        for (const auto flag : {Filter::Tracks, Filter::UseCurrentTrack, Filter::Staves, Filter::UseCurrentStave})
            filter.Set(flag, false);
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kPasteSpecial));
    EXPECT_EQ(NoteTicks(*song).size(), 16U);
    EXPECT_EQ(UndoCaption(), "Paste");
}

// Page texts taken out by Clear or Cut, all of them or some, come back with
// Undo where they stood among the others, so that the saved song is the one
// before; Redo takes them out again.
TEST_F(FrameClipboardCommandsTest, UndoPutsPageTextsBackInTheirOrder)
{
    const char* const words[] = {"Andante", "for Anna", "Fine", "D.C."};
    std::vector<std::shared_ptr<ISelectable>> texts;
    // The four texts stand side by side, at 2000, 3000, 4000 and 5000 across, and are added in the
    // order of the words. That gives the list a known order, with index i in texts matching its
    // i-th entry.
    for (int i = 0; i < 4; ++i) {
        auto text = test::MakeTextAt(Services(), track, {2000 + 1000 * i, 3000}, 1, words[i],
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0);
        song->AddToList(text);
        texts.push_back(std::dynamic_pointer_cast<ISelectable>(text));
    }
    // The whole song is written to memory, so comparing two results compares everything the file
    // would hold, including the order of the texts.
    const auto saved = [this] {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr);
    };
    // The ids in list order as one line of text. Comparing this as well as the saved image makes a
    // failure readable, since it shows which text came back in the wrong place.
    const auto order = [this] {
        std::string listed;
        for (const auto& text : song->GetTextList()) listed += std::to_string(text->GetId()) + " ";
        return listed;
    };
    // Apart from the case that takes everything, the cases leave gaps between the texts that stay,
    // so putting texts back at the end of the list would show. The last case selects in the
    // reverse of the list's order, which checks that Undo goes by where the texts stood and not by
    // the order in which they were selected.
    const struct {
        const char* name;
        int command;
        std::vector<std::size_t> taken; // none: Select All
    } cases[] = {{"select all, clear", kClear, {}},
                 {"the second and last, clear", kClear, {1, 3}},
                 {"the first and third, cut", kCut, {0, 2}},
                 {"the last first, then the first, clear", kClear, {3, 0}}};
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.name);
        song->GetSelectList().Clear();
        if (edit.taken.empty()) {
            ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        } else {
            for (const std::size_t i : edit.taken) song->GetSelectList().AddObject(texts[i]);
        }
        const auto before = saved();
        const std::string listed = order();
        ASSERT_TRUE(frame->DispatchCommand(edit.command));
        const auto after = saved();
        // At least one text must really be gone. Otherwise the comparisons after Undo would hold
        // without anything having been put back.
        ASSERT_LT(song->GetTextList().size(), 4U);
        ASSERT_TRUE(frame->DispatchCommand(kEditUndo));
        EXPECT_EQ(order(), listed);
        EXPECT_TRUE(saved() == before) << "the saved song differs";
        ASSERT_TRUE(frame->DispatchCommand(kEditRedo));
        EXPECT_TRUE(saved() == after) << "the saved song differs";
        // The second Undo checks that Redo left a step that can be undone again, and it also hands
        // the next case the same four texts to start from.
        ASSERT_TRUE(frame->DispatchCommand(kEditUndo));
        EXPECT_EQ(order(), listed);
    }
}

// Undo takes a paste back whole, its texts with its notes, and Redo brings
// them back: the saved song and the page show the same as before and after.
TEST_F(FrameClipboardCommandsTest, UndoOfAPasteTakesItsTextsBackAndRedoBringsThemBack)
{
    const auto fine = test::MakeTextAt(Services(), track, {2000, 3000}, 1, "Fine",
                                       SharedFont(context.DialogMemory().GetDefaultFont()), 0);
    song->AddToList(fine);
    // SelectNotes clears the selection first, so the text has to be added to it afterwards.
    SelectNotes(0, 2);
    song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(fine));
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    song->GetSelectList().Clear();
    SetMarker(2400);
    const auto saved = [this] {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr);
    };
    // Counts the different texts that the page shows. Events are worked off and the back buffer is
    // fetched first, so that the display list is up to date with the last command. A text may own
    // several parts on the page, so its owners are gathered in a set and each one counts once.
    const auto shownTexts = [this] {
        QApplication::processEvents();
        (void)frame->GetWorkWindow().GetPageWindow().BackBuffer();
        std::set<const ITextView*> texts;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            const auto owner = part ? part->GetMusicObject() : nullptr;
            if (const auto* text = dynamic_cast<const ITextView*>(owner.get())) texts.insert(text);
        }
        return texts.size();
    };
    const auto before = saved();
    // One text on the page before the paste shows that the count works, so that the 2 after it and
    // the 1 after Undo can be put down to the paste.
    ASSERT_EQ(shownTexts(), 1U);

    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    const auto after = saved();
    EXPECT_EQ(song->GetTextList().size(), 2U);
    EXPECT_EQ(shownTexts(), 2U);
    ASSERT_TRUE(frame->DispatchCommand(kEditUndo));
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(song->GetTextList().size(), 1U) << "the pasted text stays";
    EXPECT_EQ(shownTexts(), 1U);
    ASSERT_TRUE(frame->DispatchCommand(kEditRedo));
    EXPECT_EQ(saved(), after);
    EXPECT_EQ(shownTexts(), 2U);
}

// A paste adds what was copied and nothing else: the staves the clipboard's
// image brings give the song no clef or key signature of their own, so the
// pasted bars keep the key they land in.
TEST_F(FrameClipboardCommandsTest, APasteKeepsTheKeyOfTheBarsItLandsIn)
{
    // The song is in G major from the start and changes to D major at tick 960. The undo list is
    // then emptied, so that each round's Undo takes back that round's paste.
    song->AddToList(test::MakeKeySigAt(Services(), stave, 0, KeySigType::GMajor));
    const auto keyChange = test::MakeKeySigAt(Services(), stave, 960, KeySigType::DMajor);
    song->AddToList(keyChange);
    song->ClearUndo();
    using Sign = std::pair<ObjectType, Tick>;
    // Lists the key signatures as pairs of type and tick, so that a sign added by the paste shows
    // up together with its place. The cast is to a reference, so an entry without a tick would
    // throw and fail the test instead of being passed over.
    const auto signs = [this] {
        std::vector<Sign> found;
        for (const auto& [key, object] : song->GetKeySigList())
            found.emplace_back(object->GetObjectType(), dynamic_cast<const IMusicObjectView&>(*object).GetTick());
        return found;
    };
    const std::vector<Sign> before = signs();
    struct Case {
        const char* what;
        bool keyChangeCopied;
        int command;
        std::vector<Sign> added;
    };
    // The earliest copied note and the key change both stand at 960. Pasting at 3840 moves
    // everything on by 2880, so a copied change has to land on the marker itself.
    const Sign landedKeyChange{ObjectType::KeySig, 3840};
    const Case cases[]{
        {"notes, Paste", false, kPaste, {}},
        {"notes, Paste Special without key signatures", false, kPasteSpecial, {}},
        {"notes and a key change, Paste", true, kPaste, {landedKeyChange}},
        {"notes and a key change, Paste Special without key signatures", true, kPasteSpecial, {}},
    };
    // Only Paste Special asks through this handler, so the flag it clears has no part in the
    // rounds that use plain Paste. The same copied key change is therefore kept by one command and
    // dropped by the other.
    interaction.SetDialogHandler([](int, std::any& record) {
        auto* args = std::any_cast<data::PasteSpecialArgs*>(record);
        args->filterSets[FilterList::PasteSpecial].Set(Filter::KeySignatures, false);
        return platform::Answer::Ok;
    });
    for (const auto& [what, keyChangeCopied, command, added] : cases) {
        SCOPED_TRACE(what);
        // Positions 4 to 7 are the notes at 960, 1200, 1440 and 1680. They add four to the 16 in
        // the song in every round, whatever happens to the key change.
        SelectNotes(4, 4);
        if (keyChangeCopied) song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(keyChange));
        ASSERT_TRUE(frame->DispatchCommand(kCopy));
        SetMarker(3840);
        ASSERT_TRUE(frame->DispatchCommand(command));
        EXPECT_EQ(NoteTicks(*song).size(), 20U);
        std::vector<Sign> expected = before;
        expected.insert(expected.end(), added.begin(), added.end());
        std::vector<Sign> after = signs();
        // Both lists are sorted, as the added sign was simply put at the end of the expected ones
        // and need not stand there in the song.
        std::ranges::sort(expected);
        std::ranges::sort(after);
        EXPECT_EQ(after, expected);
        if (command == kPaste && !keyChangeCopied) {
            frame->grab().save(QString::fromStdString(test::ShownPicture("paste_in_g_major_keeps_the_key").string()));
        }
        // Taking the paste back lets every case start from the same song, and the check after it
        // shows that the pasted key change goes together with the notes.
        song->Undo();
        EXPECT_EQ(signs(), before);
    }
}

// Music is never placed past the last tick a song can hold: a paste that
// would reach it changes nothing, Replicate keeps the copies before it, and
// each says so. The song then saves and opens again.
TEST_F(FrameClipboardCommandsTest, APasteOrReplicateStopsAtTheLastTickAndSaysSo)
{
    SelectNotes(0, 2);
    ASSERT_TRUE(frame->DispatchCommand(kCopy));
    // The two copied notes are 240 ticks apart. The first would fit, at 100 before the last tick,
    // but the second would fall 140 past it. The paste is refused as a whole, so the first note is
    // not left behind on its own.
    SetMarker(kLastKeyedTick - 100);
    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    EXPECT_EQ(NoteTicks(*song).size(), 16U);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(interaction.Texts().back(), "The music cannot be pasted here: it would reach past the last tick a "
                                          "song can hold. The song is left as it was.");

    SetMarker(0);
    // The first copy goes in at tick 0. The second would start 99999999 bars later, which at 960
    // ticks to the bar is about 96 thousand million ticks and more than a 32-bit number holds. The
    // limit has to be noticed before such a sum can wrap round to a small tick. One copy of two
    // notes makes 18.
    EXPECT_TRUE(frame->CMReplicate(99999999, 0, 3));
    EXPECT_EQ(NoteTicks(*song).size(), 18U);
    EXPECT_EQ(UndoCaption(), "Replicate");
    EXPECT_EQ(interaction.Texts().back(),
              "Replicate stopped after 1 of 3 copies: the next would reach past the last tick a song can hold.");
    // Copies a beat apart: the fifth ends on the last tick, the sixth would not fit.
    SetMarker(kLastKeyedTick - 1200);
    // With L for the last tick, copy n starts at L - 1200 + 240 * (n - 1) and its second note
    // follows 240 later. The fifth starts at L - 240 and its second note falls on L, which is
    // still allowed; the sixth would need L + 240. Five copies of two notes bring 18 up to 28.
    EXPECT_TRUE(frame->CMReplicate(0, 1, 10));
    const auto ticks = NoteTicks(*song);
    EXPECT_EQ(ticks.size(), 28U);
    EXPECT_EQ(ticks.back(), kLastKeyedTick);
    EXPECT_TRUE(std::ranges::is_sorted(ticks));
    EXPECT_EQ(interaction.Texts().back(),
              "Replicate stopped after 5 of 10 copies: the next would reach past the last tick a song can hold.");

    const auto path = folder / "replicated.qsw";
    // The path is queued before SaveAs, which takes it as the user's answer to the question for a
    // file name.
    interaction.QueuePath(path);
    ASSERT_TRUE(frame->SaveAs(77));
    // The file is read into a new song from the kit, so the count below comes from what was
    // written and not from the song still open in the window.
    const auto read =
        io::QS2FileReader(&context, "test")
            .LoadFile(
                path, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
    EXPECT_TRUE(read.ok) << read.failure;
    EXPECT_EQ(read.song->GetNoteList().size(), 28U);
}

TEST_F(FrameClipboardCommandsTest, CurrentFontTakesTheChosenFont)
{
    // The chosen font starts as a copy of the current one with only the face and height changed.
    // The handler writes it into the dialog's record, and Ok must carry it over into the dialog
    // memory.
    LogFont chosen = context.DialogMemory().GetCurrentFont();
    chosen.SetFaceName("Serif Test");
    chosen.height = -30;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kCurrentFontDialogId);
        *std::any_cast<LogFont*>(record) = chosen;
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kCurrentFont));
    EXPECT_EQ(context.DialogMemory().GetCurrentFont().FaceName(), "Serif Test");
    EXPECT_EQ(context.DialogMemory().GetCurrentFont().height, -30);
}

// A help document that cannot be shown is told with a stop sign, whether the
// file is missing, is no PDF (an empty file, say) or no viewer takes it.
TEST_F(FrameClipboardCommandsTest, AHelpDocumentThatCannotBeShownIsTold)
{
    test::FakeOSSpecific os;
    const auto install = folder / "install";
    os.program = install / "bin" / "quillstave";
    os.appData = folder / "data";
    os.music = folder / "music";
    std::filesystem::create_directories(install / "support");
    test::RecordingUserInteraction reports(os);
    // The folder manager stands on local objects and is lent to the context for this test only.
    // The context lives longer, so it is given a null pointer at the end, before these locals go.
    io::FolderManager folders(os, reports, os.program);
    folders.Setup(*context.Services().GetConfig());
    context.KeepFolderManager(&folders);
    // Gives back only the prompts that this one command has raised, so each check can look at its
    // own first and last entry.
    const auto help = [&](int command) {
        const std::size_t before = interaction.Prompts().size();
        EXPECT_TRUE(frame->DispatchCommand(command));
        return std::vector<test::Prompt>(interaction.Prompts().begin() + static_cast<std::ptrdiff_t>(before),
                                         interaction.Prompts().end());
    };
    const auto told = [](const std::vector<test::Prompt>& prompts, const std::string& text) {
        return !prompts.empty() && prompts.back().kind == test::Prompt::Kind::MessageBox &&
               prompts.back().text == text && prompts.back().icon == platform::MessageIcon::Error &&
               prompts.back().caption == "Quillstave Vododava";
    };

    // The cases build on each other by adding to the install folder step by step. With no
    // documentation folder the message speaks of the path; once the folder is there but empty, it
    // speaks of the file.
    EXPECT_TRUE(told(help(kViewHelp), "Error starting help: Path not found"));
    const auto documents = install / "documentation";
    std::filesystem::create_directories(documents);
    EXPECT_TRUE(told(help(kViewHelp), "Error starting help: File not found"));
    test::WriteFileBytes(documents / "readme.pdf", "");
    const auto empty = help(kWhatsNew);
    EXPECT_TRUE(told(empty, "Error starting help"));
    EXPECT_EQ(empty.size(), 1U) << "an empty file is not handed to the viewer";
    // These few bytes are enough for the file to be taken for a PDF, so it is handed to the
    // viewer. The same file is used again below with a viewer that fails.
    test::WriteFileBytes(documents / "licence.pdf", "%PDF-1.4\n%%EOF\n");
    EXPECT_EQ(help(kSoftwareLicences).back().kind, test::Prompt::Kind::Document);
    interaction.SetOpenerFails(true);
    const auto noViewer = help(kSoftwareLicences);
    // Here the order matters: first the document is offered to the viewer, then the viewer's
    // failure is told. The empty file above gave just the message.
    ASSERT_EQ(noViewer.size(), 2U);
    EXPECT_EQ(noViewer.front().document, documents / "licence.pdf");
    EXPECT_TRUE(told(noViewer, "Error starting help"));
    context.KeepFolderManager(nullptr);
}

TEST_F(FrameClipboardCommandsTest, TheHelpCommandsOpenTheDocumentsTheBuildWrote)
{
    // The documents are looked for where the build has put them, so this test needs a finished
    // build. The object is kept in a named variable so that it lasts until the loop is over.
    const test::InstalledFolders folders(context, test::BuildFolder() / "bin" / "quillstave", folder.Path());
    const std::pair<int, const char*> documents[] = {
        {kViewHelp, "QuillstavePersonal.pdf"}, {kWhatsNew, "readme.pdf"}, {kSoftwareLicences, "licence.pdf"}};
    for (const auto& [command, name] : documents) {
        ASSERT_TRUE(frame->DispatchCommand(command)) << name;
        ASSERT_FALSE(interaction.Prompts().empty()) << name;
        const test::Prompt& opened = interaction.Prompts().back();
        ASSERT_EQ(opened.kind, test::Prompt::Kind::Document) << name << ": " << opened.text;
        EXPECT_EQ(opened.document, test::BuildFolder() / "documentation" / name);
        const std::string pdf = test::ReadFileBytes(opened.document);
        EXPECT_TRUE(pdf.starts_with("%PDF-")) << name;
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << name;
        // The line break is part of the search: without it "/Type /Pages", the entry for the tree
        // of pages, would match as well, even in a document with no page in it.
        EXPECT_NE(pdf.find("/Type /Page\n"), std::string::npos) << name << ": a document of pages";
    }
}

TEST_F(FrameClipboardCommandsTest, MergeTrackMovesTheTrackIntoTheChosenOneAndDeletesIt)
{
    // A second track gets three notes of its own after the fixture's 16, at 4000, 4240 and 4480,
    // which is where the 19 in the checks below comes from.
    const auto strings = AddTrack("Strings");
    for (int i = 0; i < 3; ++i)
        AddNote({.tick = 4000 + i * 240, .pitch = 30, .duration = 240, .stave = stave, .track = strings});
    song->ClearUndo();
    std::string chosen = "Strings";
    // The handler holds the chosen name by reference, so changing the variable is enough to give a
    // different answer to the second merge.
    interaction.SetDialogHandler([&chosen](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kChooseTrackDialogId);
        auto* args = dlg::RecordOf<dlg::ChooseTrackArgs>(record);
        args->tracks.selection = chosen;
        return platform::Answer::Ok;
    });
    // A track merged into itself would only be deleted with its music.
    frame->MergeTrack(strings);
    EXPECT_EQ(NoteTicks(*song).size(), 19U);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(interaction.Texts().back(), "Choose another track");

    // With another track chosen the notes change owner and none is lost: all 19 must now be on the
    // first track, and the merged one must be gone from the track list.
    chosen = "Piano";
    frame->MergeTrack(strings);
    std::size_t onPiano = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const IMusicObjectView*>(object.get());
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetTrack(), track);
        ++onPiano;
    }
    EXPECT_EQ(onPiano, 19U);
    for (const auto& kept : song->GetTracks()) EXPECT_NE(kept, strings);
}

// A connector the rules refuse for every selected note keeps the step the
// command opened, with nothing in it; Beam opens none where no two selected
// notes can be beamed.
// A connector command refused, or whose question is answered No, changes
// nothing and leaves no step.
TEST_F(FrameClipboardCommandsTest, ARefusedConnectorCommandLeavesNoStep)
{
    // An empty caption in the step column stands for no undo step at all. The check for a modified
    // song is worked out from the same column, so for both rows it must be false.
    const struct {
        int command;
        const char* step;
    } cases[] = {{kBeamSelected, ""}, {kTieSelected, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Neighbours of different pitch (a tie is asked about, and refused);
        // crotchets have no tail to beam.
        SelectNotes(0, 2);
        // Any question is answered with Cancel, so a command that asks first gets no leave to go
        // on. The command still counts as handled, and the unchanged ticks show that no note was
        // moved, added or removed.
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Cancel; });
        const auto ticks = NoteTicks(*song);
        ASSERT_TRUE(frame->DispatchCommand(c.command));
        EXPECT_EQ(NoteTicks(*song), ticks);
        EXPECT_EQ(UndoCaption(), c.step);
        EXPECT_EQ(frame->IsSongModified(), *c.step != '\0');
    }
}

} // namespace
} // namespace qs
