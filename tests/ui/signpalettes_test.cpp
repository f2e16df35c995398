// The key-signature, clef and MIDI-event palettes: each button chooses one
// object, which the note tool then places with every click on the page.
#include <gtest/gtest.h>

#include <QRegion>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/editors/events/channelpressureargs.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/events/midieventargs.h"
#include "qscore/editors/events/pitchwheelargs.h"
#include "qscore/editors/events/pitchwheeleditor.h"
#include "qscore/editors/events/sysexargs.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/sysex.h"
#include "qscore/panes/clefpalette.h"
#include "qscore/panes/keysigpalette.h"
#include "qscore/panes/midieventpalette.h"
#include "qscore/song/track.h"
#include "ui/paintwatch.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

// Cast once here so that the tests can compare it directly with what the current tool's
// GetToolType returns.
constexpr int kNoteTool = static_cast<int>(MusicToolType::Note);

// Adds nothing to the fixture, which supplies the frame, song, context and scripted dialog
// answers; the class only gives these tests a suite of their own.
class SignPalettesTest : public test::PaletteFixture {};

TEST_F(SignPalettesTest, EachKeySignatureButtonHandsTheToolItsKeyAndAloneShowsPressed)
{
    auto& keys = Shown<KeySigPalette>();
    // The sizes checked in this suite fit one grid: 36 for each column plus 2, and 26 for each row
    // plus 20. Two columns of seven give 2 + 72 = 74 by 20 + 182 = 202.
    EXPECT_EQ(keys.size(), QSize(74, 202));
    // The ids run without a gap, first the flat keys from one flat to seven, then the sharp keys
    // from one sharp to seven. C major, with neither, has no case.
    const struct {
        int id;
        KeySigType type;
    } cases[] = {{2200, KeySigType::FMajor},      {2201, KeySigType::BFlatMajor}, {2202, KeySigType::EFlatMajor},
                 {2203, KeySigType::AFlatMajor},  {2204, KeySigType::DFlatMajor}, {2205, KeySigType::GFlatMajor},
                 {2206, KeySigType::CFlatMajor},  {2207, KeySigType::GMajor},     {2208, KeySigType::DMajor},
                 {2209, KeySigType::AMajor},      {2210, KeySigType::EMajor},     {2211, KeySigType::BMajor},
                 {2212, KeySigType::FSharpMajor}, {2213, KeySigType::CSharpMajor}};
    // Nothing is released between the passes, so from the second one on the check of the pressed
    // buttons also proves that the previous button came up.
    for (const auto& c : cases) {
        Click(keys, c.id);
        const auto key = std::dynamic_pointer_cast<KeySig>(ToolObject());
        ASSERT_NE(key, nullptr) << c.id;
        EXPECT_EQ(key->GetKeySigType(), c.type) << c.id;
        EXPECT_EQ(key->GetKeySigMode(), 0);
        // A prototype belongs to no place yet: tick 0 and no stave. Both come from the click on
        // the page, as the placing test further down checks.
        EXPECT_EQ(key->GetTick(), 0);
        EXPECT_EQ(key->GetStave(), nullptr);
        // This compares pointers: the palette and the tool share one object, not two equal ones.
        EXPECT_EQ(keys.GetPrototype(), key);
        EXPECT_EQ(Pressed(keys), std::vector<int>{c.id});
    }
    // The fourteenth is in the second column's last row.
    EXPECT_EQ(ButtonOf(keys, 2213).geometry(), Palette::ButtonRect(1, 6));
}

// From the pointer tool a choice switches to the note tool, and that switch
// does not take the palette's choice away.
TEST_F(SignPalettesTest, ChoosingTwiceFromThePointerToolMakesTwoPrototypesAndKeepsThePalette)
{
    auto& keys = Shown<KeySigPalette>();
    // The switch of tools is only put to the test if another tool is current at the start.
    ASSERT_NE(context.Ports().GetCurrentTool()->GetToolType(), kNoteTool);
    Click(keys, 2209);
    EXPECT_EQ(context.Ports().GetCurrentTool()->GetToolType(), kNoteTool);
    EXPECT_EQ(frame->GetCurrentPalette(), &keys);
    const auto first = ToolObject();
    // The button is already down here. A second click must choose afresh and leave it pressed, not
    // toggle it off. The first prototype is still held above, so the new one can't have been given
    // the same address.
    Click(keys, 2209);
    EXPECT_NE(ToolObject(), first);
    EXPECT_EQ(Pressed(keys), std::vector<int>{2209});
    EXPECT_EQ(keys.GetKeySigType(), KeySigType::AMajor);
}

TEST_F(SignPalettesTest, EachClefButtonChoosesItsClefAtTheSizeSetWhenItIsChosen)
{
    auto& clefs = Shown<ClefPalette>();
    // One column of six buttons on the same grid as the key signatures: 2 + 36 = 38 by 20 + 6 * 26
    // = 176.
    EXPECT_EQ(clefs.size(), QSize(38, 176));
    const struct {
        int id;
        ClefType clef;
    } cases[] = {{2400, ClefType::Treble},
                 {2401, ClefType::Bass},
                 {2402, ClefType::Alto},
                 {2403, ClefType::Tenor},
                 {2405, ClefType::BarberShopTreble},
                 {2406, ClefType::BarberShopBass}};
    for (const auto& c : cases) {
        Click(clefs, c.id);
        const auto clef = std::dynamic_pointer_cast<Clef>(ToolObject());
        ASSERT_NE(clef, nullptr) << c.id;
        EXPECT_EQ(clef->GetClefType(), c.clef) << c.id;
        // 80 is the size in force before this test sets one.
        EXPECT_EQ(clef->GetScalePercent(), 80);
        EXPECT_EQ(Pressed(clefs), std::vector<int>{c.id});
    }

    // A new size reaches the next clef chosen, not the one the tool holds.
    const auto held = std::dynamic_pointer_cast<Clef>(ToolObject());
    // The clef held is the last one of the table, 2406. Had the prototype looked the size up when
    // asked, rather than when chosen, it would now answer 60.
    context.Services().GetConfig()->SetInt("Display.InLineClefSize", 60);
    EXPECT_EQ(held->GetScalePercent(), 80);
    Click(clefs, 2401);
    EXPECT_EQ(std::dynamic_pointer_cast<Clef>(ToolObject())->GetScalePercent(), 60);
}

TEST_F(SignPalettesTest, TheMidiEventButtonsChooseEventsByTheirStatusAndAnOpenTempo)
{
    auto& events = Shown<MidiEventPalette>();
    EXPECT_EQ(events.size(), QSize(38, 150));
    // An object that has no status gives the negative id, which can't equal a status byte, so a
    // failure names the button: -3100, for example.
    const auto statusOf = [this](int id) -> int {
        const auto event = std::dynamic_pointer_cast<BaseNoteImpl>(ToolObject());
        return event ? event->GetStatus() : -id;
    };
    Click(events, 3100);
    EXPECT_NE(std::dynamic_pointer_cast<Event>(ToolObject()), nullptr);
    // These are MIDI status bytes: control change here, then pitch wheel, channel pressure and
    // system exclusive. In the first three the low four bits are the channel, so a 0 there is the
    // first channel.
    EXPECT_EQ(statusOf(3100), 0xB0);
    Click(events, 3101);
    EXPECT_NE(std::dynamic_pointer_cast<PitchWheel>(ToolObject()), nullptr);
    EXPECT_EQ(statusOf(3101), 0xE0);
    Click(events, 3102);
    EXPECT_NE(std::dynamic_pointer_cast<ChannelPressure>(ToolObject()), nullptr);
    EXPECT_EQ(statusOf(3102), 0xD0);
    Click(events, 3103);
    EXPECT_NE(std::dynamic_pointer_cast<SysEx>(ToolObject()), nullptr);
    EXPECT_EQ(statusOf(3103), 0xF0);
    EXPECT_EQ(Pressed(events), std::vector<int>{3103});

    // The tempo is checked by its own type, not through statusOf. Its value stays 0 until one is
    // given.
    Click(events, 3200);
    const auto tempo = std::dynamic_pointer_cast<Tempo>(ToolObject());
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->GetTempo(), 0);
    EXPECT_EQ(tempo->GetTick(), 0);
    EXPECT_EQ(Pressed(events), std::vector<int>{3200});
}

// Another palette's choice releases this palette's button; the prototype it
// made stays its own.
TEST_F(SignPalettesTest, AChoiceOnAnotherPaletteReleasesTheButtons)
{
    auto& keys = Shown<KeySigPalette>();
    auto& clefs = Shown<ClefPalette>();
    Click(keys, 2202);
    // Taken from the palette, as the tool will hold the clef after the next click.
    const auto key = keys.GetPrototype();
    Click(clefs, 2402);
    EXPECT_TRUE(Pressed(keys).empty());
    EXPECT_EQ(Pressed(clefs), std::vector<int>{2402});
    EXPECT_EQ(keys.GetPrototype(), key);
    EXPECT_EQ(frame->GetCurrentPalette(), &clefs);
}

TEST_F(SignPalettesTest, AChosenKeySignatureIsPlacedWhereThePageIsClicked)
{
    auto& keys = Shown<KeySigPalette>();
    // The song may have key signatures already, so the test counts the increase.
    const auto before = ObjectsIn<KeySig>(song->GetKeySigList()).size();
    Click(keys, 2208);
    ClickOnPage(1920, 35);
    const auto placed = ObjectsIn<KeySig>(song->GetKeySigList());
    ASSERT_EQ(placed.size(), before + 1);
    // Picks the new sign out by its tick, leaving aside any at the start of the song. A sign
    // placed with the prototype's own tick 0 would not be found, and the next line would stop the
    // test.
    const auto added = std::ranges::find_if(placed, [](const auto& key) { return key->GetTick() > 0; });
    ASSERT_NE(added, placed.end());
    EXPECT_EQ((*added)->GetKeySigType(), KeySigType::DMajor);
    EXPECT_EQ((*added)->GetStave(), stave);
    SaveShown("keysigpalette_placed");
}

// The grey beside the paper is no place in the score: a key signature is
// refused there as a note is, with no step that would clear Redo.
TEST_F(SignPalettesTest, NothingIsPlacedBesideThePaper)
{
    constexpr int kDMajor = 2208, kCrotchet = 2107;
    const auto paper = context.PageGeometry().GetPageSize()->GetPaperSize();
    const struct {
        const char* palette;
        int button;
    } cases[] = {{"Key Sigs", kDMajor}, {"Notes", kCrotchet}};
    for (const auto& c : cases) {
        Click(Shown(c.palette), c.button);
        // The height is that of a real position on the stave, so only the x can be the reason for
        // a refusal.
        const int y = PixelOfNote(1920, 35).y();
        const QPoint at(PixelOf({paper.cx, 0}).x() + 20, y);
        // A point outside the window would never reach the page, and the test would then pass
        // without trying anything.
        ASSERT_LT(at.x(), Surface()->width()) << "the window shows grey right of the paper";
        const auto keys = song->GetKeySigList().size();
        const auto notes = song->GetNoteList().size();
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
        EXPECT_EQ(song->GetKeySigList().size(), keys) << c.palette;
        EXPECT_EQ(song->GetNoteList().size(), notes) << c.palette;
        // The list isn't cleared between the cases, so neither click may leave a step.
        EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty()) << c.palette;
    }
}

// The tool asks for an event's values before it places it: confirmed, the
// event goes in; cancelled, nothing does, and the tool keeps its prototype.
TEST_F(SignPalettesTest, AChosenEventIsPlacedWhenItsValuesAreConfirmed)
{
    auto& events = Shown<MidiEventPalette>();
    const auto wheels = [this] { return ObjectsIn<PitchWheel>(song->GetNoteList()); };
    Click(events, 3101);
    // Queued before the click, since the dialog opens and is answered while the click is still
    // being handled.
    interaction.QueueAnswer(platform::Answer::Ok);
    ClickOnPage(1200, 33);
    ASSERT_EQ(wheels().size(), 1U);
    EXPECT_EQ(wheels().front()->GetTick(), 1200);
    EXPECT_EQ(wheels().front()->GetStatus(), 0xE0);

    Click(events, 3200);
    const auto tempo = ToolObject();
    // The pitch wheel's step is already on the list, so the test looks for an unchanged caption,
    // not for an empty list.
    const auto steps = undoManager.GetUndo().GetUndoCaption();
    interaction.QueueAnswer(platform::Answer::Cancel);
    ClickOnPage(1440, 33);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), steps);
    EXPECT_EQ(ToolObject(), tempo);
}

// The image of a sign being placed, an outline or a line drawn not-XOR, is
// off the screen once its editor opens, not only after the dialog closes.
TEST_F(SignPalettesTest, TheImageIsOffTheScreenWhileTheEditorOfASignBeingPlacedIsOpen)
{
    constexpr int kPitchWheel = 3101, kCustomSpace = 3013;
    const struct {
        const char* palette;
        int button;
    } cases[] = {{"Midi", kPitchWheel}, {"Regions", kCustomSpace}};
    test::PaintWatch watch(Surface());
    // No value means that no editor opened; an empty region means that one opened before anything
    // was painted.
    std::optional<QRegion> paintedBeforeEditor;
    // Runs as the editor opens, so the copy holds only what was painted up to then. Cancel keeps
    // the page as it was for the next case.
    interaction.SetDialogHandler([&](int, std::any&) {
        paintedBeforeEditor = watch.painted;
        return platform::Answer::Cancel;
    });
    for (const auto& c : cases) {
        Click(Shown(c.palette), c.button);
        const QPoint at = PixelOfNote(1200, 33);
        Settle();
        // Copied once pending events have run, so that the difference found below is the image's
        // and not some late repaint.
        const QImage unmarked = Page().BackBuffer().copy();
        Move(at);
        Settle();
        const QRect image = test::ChangedArea(unmarked, Page().BackBuffer());
        // With an empty area the last check would hold whatever was painted.
        ASSERT_FALSE(image.isEmpty()) << c.palette;
        // Forgets the painting that drew the image; from here on only what the click causes
        // counts.
        watch.painted = QRegion();
        paintedBeforeEditor.reset();
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(paintedBeforeEditor) << c.palette << ": no editor";
        // Subtracting leaves the part of the image not yet repainted, which must be nothing.
        // Painting beyond the image is allowed.
        EXPECT_TRUE((QRegion(image) - *paintedBeforeEditor).isEmpty()) << c.palette;
    }
}

// The track chosen in the editor of an event being placed is the one it
// goes on, as the typed position is where it goes; the current track is only
// what the editor opens on.
TEST_F(SignPalettesTest, AnEventGoesOnTheTrackChosenInItsEditor)
{
    auto& events = Shown<MidiEventPalette>();
    const auto right = AddTrack("Right hand");
    const auto left = AddTrack("Left hand");
    // The current track differs from the one chosen in the editor, so an event found on the left
    // hand can only have got there by the editor's choice.
    song->SetCurrentTrack(right);
    // Serves all four editors. A record counts only together with its own dialog id; with no match
    // the answer is Cancel, nothing is placed and the count below fails.
    const auto chooseLeft = [](int id, std::any& record) {
        dlg::ComboBoxData* track = nullptr;
        if (auto* args = dlg::RecordOf<dlg::MidiEventArgs>(record); args && id == dlg::kMidiEventDialogId)
            track = &args->track;
        if (auto* args = dlg::RecordOf<dlg::PitchWheelArgs>(record); args && id == dlg::kPitchWheelDialogId)
            track = &args->track;
        if (auto* args = dlg::RecordOf<dlg::ChannelPressureArgs>(record); args && id == dlg::kChannelPressureDialogId)
            track = &args->track;
        if (auto* args = dlg::RecordOf<dlg::SysExArgs>(record); args && id == dlg::kSysExDialogId) {
            // This editor is also given a message, framed as MIDI has it: F0 opens it and F7 ends
            // it.
            args->message = "F0 43 F7";
            track = &args->track;
        }
        if (track == nullptr) return platform::Answer::Cancel;
        track->Select("Left hand");
        return platform::Answer::Ok;
    };
    interaction.SetDialogHandler(chooseLeft);
    for (const int button : {3100, 3101, 3102, 3103}) {
        Click(events, button);
        const auto notes = song->GetNoteList().size();
        ClickOnPage(1920 + 240, 33);
        ASSERT_EQ(song->GetNoteList().size(), notes + 1) << button;
        std::shared_ptr<Track> placedOn;
        // All four events land on tick 2160, so the type of the tool's object tells the new one
        // from those of earlier passes. If none matches, placedOn stays null and the comparison
        // with the left hand fails.
        for (const auto& [key, entry] : song->GetNoteList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(entry.get());
            if (view != nullptr && view->GetTick() == 1920 + 240 && view->GetTrack() != nullptr &&
                view->GetObjectType() == ToolObject()->GetObjectType())
                placedOn = view->GetTrack();
        }
        EXPECT_EQ(placedOn, left) << button;
        // The choice in the editor applies to that event alone and doesn't move the current track.
        EXPECT_EQ(song->GetCurrentTrack().lock(), right) << button;
    }
}

// The palettes stand in the work window in the order they hear of changes,
// each with the toggle command its double click runs.
TEST_F(SignPalettesTest, ThePalettesStandInTheWorkWindowWithTheirToggleCommands)
{
    const std::vector<std::pair<std::string, int>> expected{{"Key Sigs", 415},  {"Clefs", 429}, {"Midi", 412},
                                                            {"Ornaments", 413}, {"Dyn.", 420},  {"Regions", 422},
                                                            {"Play Marks", 425}};
    std::vector<std::pair<std::string, int>> found;
    for (const auto* palette : frame->GetWorkWindow().GetPalettes()) {
        const std::pair<std::string, int> entry{palette->GetTitle(), palette->GetToggleCommand()};
        // Filters by title only: other palettes may stand in between, while a wrong command still
        // gets into the list and shows up in the comparison.
        if (std::ranges::any_of(expected, [&entry](const auto& e) { return e.first == entry.first; }))
            found.push_back(entry);
    }
    // Comparing whole vectors catches a missing palette, a duplicate and a wrong order alike.
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace qs
