// The song knows when it differs from the one on disk: Undo and Redo after a
// save, settings the song file keeps, and commands that change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/isongtexts.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/edit/quantiseargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/ornamentargs.h"
#include "qscore/editors/settings/displaypreferencesargs.h"
#include "qscore/editors/settings/layoutargs.h"
#include "qscore/editors/settings/pagesetupargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/panes/clefpalette.h"
#include "qscore/panes/keysigpalette.h"
#include "qscore/panes/midieventpalette.h"
#include "qscore/panes/ornamentpalette.h"
#include "qscore/panes/palettelist.h"
#include "qscore/panes/symbolpalette.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/kitsigns.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kClear;
using test::kRedo;
using test::kUndo;

constexpr int kNew = 24331;
constexpr int kSave = 24333;
constexpr int kPageSetup = 114;
constexpr int kDisplay = 136;
constexpr int kLayout = 510;
constexpr int kQuantise = 310;
constexpr int kTieTool = 4;
constexpr int kMidiEventController = 3100;
using test::kEditSelected;
using test::kRefreshPage;

class SongChangedTest : public test::PaletteFixture {
protected:
    SongChangedTest()
    {
        context.PageGeometry().SetActiveUnitsToQsUnits(50.0);
        context.PageGeometry().SetActiveUnitName("mm");
    }

    bool Modified() { return frame->IsSongModified(); }
    std::string Caption()
    {
        QApplication::processEvents();
        return frame->windowTitle().toStdString();
    }
    bool CaptionSaysEdited() { return Caption().find(" - edited - ") != std::string::npos; }
    // Whether the song counts as changed, by the caption and by the question
    // New asks (cancelled, so that the song stays).
    void ExpectChanged(bool changed, const std::string& when)
    {
        EXPECT_EQ(Modified(), changed) << when;
        EXPECT_EQ(CaptionSaysEdited(), changed) << when << ": " << Caption();
        const std::size_t asked = interaction.Texts().size();
        EXPECT_TRUE(frame->DispatchCommand(kNew));
        const bool question = interaction.Texts().size() > asked &&
                              interaction.Texts().back().find("has been changed") != std::string::npos;
        EXPECT_EQ(question, changed) << when << ": New asks to save";
    }
    // Clears the first notes, a step of the user's through the real command.
    void ClearFirstNotes(std::size_t count)
    {
        song->GetSelectList().Clear();
        SelectFirstNotes(count);
        EXPECT_TRUE(frame->DispatchCommand(kClear));
    }
    void Save()
    {
        if (context.SongTexts().GetSongFileName().empty()) interaction.QueuePath(folder / "song.qsw");
        EXPECT_TRUE(frame->DispatchCommand(kSave));
    }
    // Answers the next dialogs with the change made to their record.
    template <class Args>
    void AnswerWith(std::function<void(Args&)> change)
    {
        interaction.SetDialogHandler([change](int, std::any& record) {
            if (auto* args = dlg::RecordOf<Args>(record)) change(*args);
            return platform::Answer::Ok;
        });
    }
    std::size_t UndoCount() { return undoManager.GetUndo().GetUndoCount(); }
    // The song's first note, as Edit opens it.
    std::shared_ptr<MusicObjectImpl> FirstNote()
    {
        return std::dynamic_pointer_cast<MusicObjectImpl>(
            std::const_pointer_cast<IPersistable>(song->GetNoteList().begin()->second));
    }
    // The stave's first clef.
    std::shared_ptr<MusicObjectImpl> FirstClef()
    {
        for (const auto& [key, object] : song->GetKeySigList()) {
            if (object->GetObjectType() == ObjectType::Clef)
                return std::dynamic_pointer_cast<MusicObjectImpl>(std::const_pointer_cast<IPersistable>(object));
        }
        return nullptr;
    }
    // The song as Save would write it.
    std::optional<std::vector<std::uint8_t>> SongImage()
    {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr);
    }
};

TEST_F(SongChangedTest, UndoAndRedoAwayFromTheSavedSongAreChanges)
{
    ExpectChanged(false, "opened");
    ClearFirstNotes(2);
    ExpectChanged(true, "edited");
    Save();
    ExpectChanged(false, "saved");
    EXPECT_TRUE(frame->DispatchCommand(kUndo));
    ExpectChanged(true, "undone after the save");
    EXPECT_TRUE(frame->DispatchCommand(kRedo));
    ExpectChanged(false, "redone back to the save");

    // Undone before the save, then a new edit: the saved song is out of reach.
    EXPECT_TRUE(frame->DispatchCommand(kUndo));
    ClearFirstNotes(1);
    ExpectChanged(true, "another edit after the undo");
    EXPECT_TRUE(frame->DispatchCommand(kUndo));
    ExpectChanged(true, "that edit undone as well");

    // Saved again, an edit undone comes back to it.
    Save();
    ClearFirstNotes(1);
    EXPECT_TRUE(frame->DispatchCommand(kUndo));
    ExpectChanged(false, "an edit after the save undone");

    // Closing the window asks as New does.
    ClearFirstNotes(1);
    const std::size_t asked = interaction.Texts().size();
    EXPECT_FALSE(frame->close()) << "Cancel keeps the window";
    ASSERT_GT(interaction.Texts().size(), asked);
    EXPECT_NE(interaction.Texts().back().find("has been changed"), std::string::npos);
}

// Page Setup, Display Preferences' bar numbers and Layout's stave size and
// width are written into the song file: OK that changes one changes the song.
TEST_F(SongChangedTest, SettingsTheSongFileKeepsAreChanges)
{
    const struct {
        const char* name;
        int command;
        std::function<void()> answer;
        bool kept;
    } cases[] = {
        {"page setup margin", kPageSetup,
         [this] { AnswerWith<dlg::PageSetupArgs>([](dlg::PageSetupArgs& args) { args.left = "12.50"; }); }, true},
        {"page setup as it was", kPageSetup, [this] { AnswerWith<dlg::PageSetupArgs>([](dlg::PageSetupArgs&) {}); },
         false},
        {"bar numbers", kDisplay,
         [this] {
             AnswerWith<dlg::DisplayPreferencesArgs>(
                 [](auto& args) { args.barNumbering = args.barNumbering == 1 ? 2 : 1; });
         },
         true},
        {"bar line thickness", kDisplay,
         [this] { AnswerWith<dlg::DisplayPreferencesArgs>([](auto& args) { args.barLineThickness += 1; }); }, false},
        {"stave size", kLayout, [this] { AnswerWith<dlg::LayoutArgs>([](auto& args) { args.staveSizeIndex += 1; }); },
         true},
        {"width", kLayout, [this] { AnswerWith<dlg::LayoutArgs>([](auto& args) { args.widthPercent += 10; }); }, true},
        {"triplets", kLayout,
         [this] { AnswerWith<dlg::LayoutArgs>([](auto& args) { args.useTriplets = !args.useTriplets; }); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save();
        ExpectChanged(false, "saved");
        c.answer();
        EXPECT_TRUE(frame->DispatchCommand(c.command));
        interaction.SetDialogHandler({});
        ExpectChanged(c.kept, c.name);
    }
}

// Page Setup shows the song's own paper, and OK writes back only what the
// user changed, to the page unit.
TEST_F(SongChangedTest, PageSetupOpensOnTheSongsPaper)
{
    IPageSize& page = *context.PageGeometry().GetPageSize();
    page.SetMargins(1000, 1000, 1000, 1000);
    const struct {
        geom::Size<int> paper;
        const char* name;
        int orientation;
        const char* width;
    } cases[] = {
        {{12500, 14850}, "Custom", 0, "250.00"}, {{14850, 10500}, "A4", 1, "297.00"},
        {{10500, 14850}, "A4", 0, "210.00"},     {{13970, 10795}, "Letter", 1, "279.40"},
        {{10475, 14851}, "A4", 0, "209.50"},     {{10400, 14851}, "Custom", 0, "208.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.SetPaperSize(c.paper);
        dlg::PageSetupArgs shown;
        AnswerWith<dlg::PageSetupArgs>([&shown](dlg::PageSetupArgs& args) { shown = args; });
        EXPECT_TRUE(frame->DispatchCommand(kPageSetup));
        EXPECT_EQ(shown.paper.GetSelection(), c.name);
        EXPECT_EQ(shown.orientation, c.orientation);
        EXPECT_EQ(shown.width, c.width);
        EXPECT_EQ(shown.units, "mm");
        EXPECT_EQ(page.GetPaperSize(), c.paper) << "OK without a change keeps the paper";
        EXPECT_EQ(page.GetMargins().left, 1000);
    }

    // A size typed is taken as the song file keeps it, in whole millimetres,
    // and one within a millimetre of a standard paper as that paper; margins
    // left alone stay as they are.
    const struct {
        const char* width;
        const char* height;
        geom::Size<int> taken;
    } typed[] = {{"200.4", "297.02", {10000, 14850}},
                 {"209.5", "297.02", {10500, 14850}},
                 {"215", "279", {10795, 13970}},
                 {"279.9", "216.3", {13970, 10795}},
                 {"100.5", "150.49", {5050, 7500}}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.width);
        AnswerWith<dlg::PageSetupArgs>([&t](dlg::PageSetupArgs& args) {
            args.width = t.width;
            args.height = t.height;
        });
        EXPECT_TRUE(frame->DispatchCommand(kPageSetup));
        EXPECT_EQ(page.GetPaperSize(), t.taken);
        EXPECT_EQ(page.GetMargins().left, 1000);
    }
    AnswerWith<dlg::PageSetupArgs>([](dlg::PageSetupArgs& args) { args.left = "20.6"; });
    EXPECT_TRUE(frame->DispatchCommand(kPageSetup));
    EXPECT_EQ(page.GetMargins().left, 1050);
    page.SetMargins(1000, 1000, 1000, 1000);

    // A standard paper chosen is taken at its own size.
    context.PageGeometry().SetActiveUnitsToQsUnits(1270.0);
    context.PageGeometry().SetActiveUnitName("inches");
    AnswerWith<dlg::PageSetupArgs>([](dlg::PageSetupArgs& args) {
        args.paper.Select("A4");
        args.orientation = 1;
        args.width = "11.69";
        args.height = "8.27";
    });
    EXPECT_TRUE(frame->DispatchCommand(kPageSetup));
    EXPECT_EQ(page.GetPaperSize(), (geom::Size<int>{14850, 10500}));

    // Margins that leave no room are refused, and the page stays.
    AnswerWith<dlg::PageSetupArgs>([](dlg::PageSetupArgs& args) { args.left = args.right = "6"; });
    EXPECT_TRUE(frame->DispatchCommand(kPageSetup));
    EXPECT_EQ(page.GetMargins().left, 1000);
    EXPECT_NE(interaction.Texts().back().find("margins"), std::string::npos);
}

// OK in an editor on the values as they were leaves no step and no change.
TEST_F(SongChangedTest, OkWithoutAChangeLeavesNoStep)
{
    const auto ornament = test::AddOrnamentAt(Services(), stave, 480, 40, 80, track);
    AddSymbol("Segno", "S");
    const auto symbol = test::AddSymbolAt(Services(), track, stave, 960, 44, "Segno");
    const auto text = test::AddTextAt(Services(), track, {2000, 2000}, 1, "Allegro");
    song->ClearUndo();
    Save();
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    const std::pair<const char*, std::shared_ptr<MusicObjectImpl>> edited[] = {
        {"ornament", ornament}, {"symbol", symbol}, {"text", text}, {"note", FirstNote()}};
    for (const auto& [name, object] : edited) {
        SCOPED_TRACE(name);
        EXPECT_EQ(frame->Edit(*object, EditOf(*object).ObjectView().GetDisplayObjectType()), std::optional<bool>(true));
        EXPECT_EQ(UndoCount(), 0U);
        ExpectChanged(false, "edited without a change");
    }
    EXPECT_TRUE(frame->EditTrack(*track));
    EXPECT_EQ(UndoCount(), 0U);
    ExpectChanged(false, "Edit Track without a change");
    SelectFirstNotes(4);
    EXPECT_TRUE(frame->DispatchCommand(kEditSelected));
    EXPECT_EQ(UndoCount(), 0U);
    ExpectChanged(false, "Edit Selected without a change");

    // A change still is one step.
    AnswerWith<dlg::OrnamentArgs>([](dlg::OrnamentArgs& args) { args.xOffset = "1"; });
    EXPECT_EQ(frame->Edit(*ornament, EditOf(*ornament).ObjectView().GetDisplayObjectType()), std::optional<bool>(true));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Ornament");
    ExpectChanged(true, "edited");
}

// A click on a sign only selects it: like a note's, it leaves no step, the
// caption it showed while the button was down is put right, and what Undo
// took back can still be redone.
TEST_F(SongChangedTest, AClickOnASignLeavesNoStep)
{
    AddSymbol("Fine", "F");
    const auto ornament = test::AddOrnamentAt(Services(), stave, 480, 40, 80, track);
    const auto symbol = test::AddSymbolAt(Services(), track, stave, 1440, 44, "Fine");
    const auto text = test::AddTextAt(Services(), track, {2000, 2000}, 1, "Allegro");
    EXPECT_TRUE(frame->DispatchCommand(kRefreshPage));
    Settle();
    song->ClearUndo();
    Save();
    ClearFirstNotes(1);
    ASSERT_TRUE(frame->DispatchCommand(kUndo));
    ExpectChanged(false, "undone back to the save");
    const std::pair<const char*, std::shared_ptr<MusicObjectImpl>> clicked[] = {
        {"ornament", ornament}, {"symbol", symbol}, {"text", text}, {"clef", FirstClef()}};
    for (const auto& [name, object] : clicked) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(object);
        const QPoint at = PixelOfObject(*object);
        ASSERT_NE(at, QPoint(-1, -1));
        // The window runs its events while the button is held.
        Press(at);
        Settle();
        Release(at);
        Settle();
        EXPECT_TRUE(song->GetSelectList().IsSelected(object.get()));
        EXPECT_EQ(UndoCount(), 0U) << undoManager.GetUndo().GetUndoCaption();
        EXPECT_TRUE(frame->GetCommands().IsEnabled(kRedo)) << "the click kept the step undone";
        ExpectChanged(false, "clicked");
    }
    // The stave's title is grabbed like a sign.
    std::optional<geom::Rect<int>> titleBox;
    for (const auto& part : DisplayListOf(context)->GetObjects()) {
        if (part && part->GetType() == DisplayObjectType::StaveTitle && !titleBox) titleBox = part->GetRect();
    }
    ASSERT_TRUE(titleBox);
    const QPoint title = PixelOf({(titleBox->left + titleBox->right) / 2, (titleBox->top + titleBox->bottom) / 2});
    Press(title);
    Settle();
    Release(title);
    Settle();
    EXPECT_TRUE(frame->GetCommands().IsEnabled(kRedo)) << "the stave's click kept the step undone";
    ExpectChanged(false, "stave clicked");
    const auto note = FirstNote();
    ASSERT_TRUE(frame->DispatchCommand(kRedo));
    EXPECT_FALSE(song->IsInSong(note));
}

// Commands and questions that end in no change leave no step, no change and
// no "edited" in the caption, also where the window ran its events while
// they were open: Quantise of lengths that are note values already, a tie to another
// pitch cancelled, a MIDI event placed and undone.
TEST_F(SongChangedTest, WhatEndsInNoChangeLeavesNoStepAndNoEditedCaption)
{
    Save();
    const auto saved = SongImage();
    ASSERT_TRUE(saved);
    SelectFirstNotes(8);
    // Lengths rounded to the nearest note value: the crotchets are note values.
    AnswerWith<dlg::QuantiseArgs>([](dlg::QuantiseArgs& args) { args.noteLengths = 1; });
    EXPECT_TRUE(frame->DispatchCommand(kQuantise));
    interaction.SetDialogHandler({});
    EXPECT_EQ(UndoCount(), 0U) << undoManager.GetUndo().GetUndoCaption();
    EXPECT_EQ(SongImage(), saved);
    ExpectChanged(false, "quantised to the lengths it had");

    // The question is a window of its own, whose events run while it is up.
    int asked = 0;
    interaction.SetDialogHandler([&asked](int, std::any&) {
        ++asked;
        QApplication::processEvents();
        return platform::Answer::Cancel;
    });
    ChooseTool(kTieTool);
    song->GetSelectList().Clear();
    const auto notes = ObjectsIn<MusicObjectImpl>(song->GetNoteList());
    ASSERT_GE(notes.size(), 2U);
    Drag(PixelOfObject(*notes[0]), PixelOfObject(*notes[1]));
    ChooseTool(IMusicTool::kPointer);
    interaction.SetDialogHandler({});
    ASSERT_EQ(asked, 1) << "the tie asks about the other pitch";
    EXPECT_EQ(UndoCount(), 0U) << undoManager.GetUndo().GetUndoCaption();
    ExpectChanged(false, "tie to another pitch cancelled");

    Click(Shown<MidiEventPalette>(), kMidiEventController);
    interaction.QueueAnswer(platform::Answer::Ok);
    ClickOnPage(1200, 33);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption().rfind("Add", 0), 0U) << undoManager.GetUndo().GetUndoCaption();
    ExpectChanged(true, "event placed");
    ChooseTool(IMusicTool::kPointer);
    ASSERT_TRUE(frame->DispatchCommand(kUndo));
    EXPECT_EQ(SongImage(), saved);
    EXPECT_FALSE(frame->GetCommands().IsEnabled(kUndo));
    ExpectChanged(false, "event placed and undone");
}

// With a palette's tool current, a click on a sign like the one the tool
// places changes nothing: no step, no change. Another sign placed over it is
// a step, which Undo takes back.
TEST_F(SongChangedTest, PlacingASignOverItsTwinLeavesNoStep)
{
    AddSymbol("Coda", "C");
    AddSymbol("Segno", "S");
    auto& symbols = Shown<SymbolPalette>();
    symbols.Refill();
    const auto chooseSymbol = [&symbols](const std::string& name) {
        auto& list = symbols.GetList();
        const auto lines = list.Lines();
        const auto row = static_cast<int>(std::find(lines.begin(), lines.end(), name) - lines.begin());
        ASSERT_LT(row, static_cast<int>(lines.size())) << name;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    };
    const struct {
        const char* kind;
        const char* step;
        std::function<void()> chooseFirst;
        std::function<void()> chooseOther;
        Tick tick;
        NotePitch pitch;
    } cases[] = {
        {"ornament", "Add Ornament", [this] { Click(Shown<OrnamentPalette>(), 2600); },
         [this] { Click(Shown<OrnamentPalette>(), 2611); }, 720, 42},
        {"symbol", "Add Symbol", [&] { chooseSymbol("Segno"); }, [&] { chooseSymbol("Coda"); }, 1440, 44},
        // Signs of a kind take over one at their tick and stave.
        {"clef", "Add Clef", [this] { Click(Shown<ClefPalette>(), 2401); },
         [this] { Click(Shown<ClefPalette>(), 2402); }, 1920, 40},
        {"key signature", "Add KeySig", [this] { Click(Shown<KeySigPalette>(), 2209); },
         [this] { Click(Shown<KeySigPalette>(), 2208); }, 2880, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.chooseFirst();
        ClickOnPage(c.tick, c.pitch);
        song->ClearUndo();
        Save();
        const auto saved = SongImage();
        ASSERT_TRUE(saved);
        ClickOnPage(c.tick, c.pitch);
        EXPECT_EQ(UndoCount(), 0U) << undoManager.GetUndo().GetUndoCaption();
        EXPECT_EQ(SongImage(), saved);
        EXPECT_FALSE(undoManager.InOperation());
        ExpectChanged(false, "placed over its twin");

        c.chooseOther();
        ClickOnPage(c.tick, c.pitch);
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), c.step);
        EXPECT_NE(SongImage(), saved);
        ExpectChanged(true, "another placed over it");
        EXPECT_TRUE(frame->DispatchCommand(kUndo));
        EXPECT_EQ(SongImage(), saved);
    }
}

} // namespace
} // namespace qs
