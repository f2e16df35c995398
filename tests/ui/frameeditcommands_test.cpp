// The main window's edit commands as the user reaches them: by menu id and
// key, each one undoable step, and Auto Layout taking no command while it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/dlg/autolayout/autolayoutdlg.h"
#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/editors/edit/shiftargs.h"
#include "qscore/editors/edit/transposeargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/clefargs.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/editors/warning/warningargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songbars.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/kitsigns.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "ui/realdialog.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using test::kAutoLayout;
using test::kClear;
using test::kSelectAll;

constexpr int kTieCommand = 32822;
constexpr int kSlurCommand = 32823;

class FrameEditCommandsTest : public test::FrameFixture {
protected:
    void SelectNotes(std::size_t count)
    {
        std::size_t taken = 0;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (taken++ == count) break;
            if (auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
                song->GetSelectList().AddObject(selectable);
        }
    }
    [[nodiscard]] std::string UndoCaption() const { return undoManager.GetUndo().GetUndoCaption(); }
    static std::size_t NoteCount(const ISong& of)
    {
        return static_cast<std::size_t>(std::ranges::count_if(of.GetNoteList(), [](const auto& entry) {
            const auto* object = dynamic_cast<const IPartOwner*>(entry.second.get());
            const auto* note = object != nullptr ? AsNote(*object) : nullptr;
            return note != nullptr && note->GetStave();
        }));
    }
    // Opens the song as the user does, leaving the changes to the one shown unsaved.
    bool OpenSong(const std::filesystem::path& path)
    {
        if (frame->IsSongModified()) interaction.QueueAnswer(platform::Answer::No);
        return frame->Open(path, FilterList::FileIn);
    }
    // Auto Layout is confirmed with splitting, which would cut a crotchet into
    // quavers that can be beamed, switched off; each warning it asks is kept
    // in `warned` and answered OK, switched off when asked to.
    void BeamWithoutSplitting(std::vector<std::string>& warned, bool switchOff)
    {
        interaction.SetDialogHandler([&warned, switchOff](int id, std::any& record) {
            if (auto* options = dlg::RecordOf<dlg::AutoLayoutArgs>(record); options && id == dlg::kAutoLayoutDialogId) {
                *options = dlg::AutoLayoutArgs{};
                options->ConcatenateNotes = options->VisualQuantise = options->AutoSplit = options->AutoRest = false;
                return platform::Answer::Ok;
            }
            if (auto** warning = std::any_cast<dlg::WarningArgs*>(&record); warning && id == dlg::kWarningDialogId) {
                warned.push_back((*warning)->text);
                (*warning)->dontShowAgain = switchOff;
                return platform::Answer::Ok;
            }
            return platform::Answer::Cancel;
        });
    }
    [[nodiscard]] std::size_t NoteCount() const { return song->GetNoteList().size(); }
};

TEST_F(FrameEditCommandsTest, DeleteClearsTheSelectionAsOneStepAndWaitsForOne)
{
    EXPECT_FALSE(frame->DispatchCommand(kClear)) << "nothing selected";
    SelectNotes(3);
    frame->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(frame.get(), Qt::Key_Delete);
    EXPECT_EQ(NoteCount(), 13U);
    EXPECT_EQ(UndoCaption(), "Clear");
    song->Undo();
    EXPECT_EQ(NoteCount(), 16U);
}

// Tools > Shift by one bar over the whole of four bars of 4/4 and three of
// 3/4: every note and the 3/4 stand where they stood in the bar, one bar on.
TEST_F(FrameEditCommandsTest, ShiftByABarAcrossAChangeOfMetreKeepsEveryBeat)
{
    constexpr int kShiftCommand = 316;
    const auto threeFour = test::MakeTimeSigAt(Services(), 3840, 3, 4);
    song->AddToList(threeFour);
    for (int i = 0; i < 9; ++i)
        AddNote({.tick = 3840 + i * 240, .pitch = 30 + i % 4, .duration = 240, .stave = stave, .track = track});
    const auto flags = *context.Services().GetControlFlags();
    const auto placeOf = [&](const IPersistable& object) {
        const auto at = SongBars(*song, flags).ToBarBeatTick(dynamic_cast<const IMusicObjectView&>(object).GetTick());
        return std::tuple(at.bar, at.beat, at.tick);
    };
    std::vector<std::tuple<int, int, int>> before;
    for (const auto& [key, object] : song->GetNoteList()) before.push_back(placeOf(*object));
    const auto signatureBefore = placeOf(*threeFour);
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    interaction.SetDialogHandler([](int, std::any& record) {
        if (auto* shift = dlg::RecordOf<dlg::ShiftArgs>(record)) shift->bars = "1";
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kShiftCommand));
    EXPECT_EQ(UndoCaption(), "Shift");
    std::size_t i = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        auto [bar, beat, tick] = before[i++];
        EXPECT_EQ(placeOf(*object), std::tuple(bar + 1, beat, tick)) << "note " << i;
    }
    EXPECT_EQ(placeOf(*threeFour), std::tuple(std::get<0>(signatureBefore) + 1, 0, 0));
}

TEST_F(FrameEditCommandsTest, ConnectorCommandsAskThroughTheWindowAndEachJoinIsOneStep)
{
    SelectNotes(2);
    // The two notes differ in pitch: the tie is asked about, and Cancel refuses it.
    EXPECT_TRUE(frame->DispatchCommand(kTieCommand));
    ASSERT_FALSE(interaction.Prompts().empty());
    EXPECT_EQ(interaction.Prompts().back().dialogId, dlg::kWarningDialogId);
    const auto first = std::dynamic_pointer_cast<const MusicObjectImpl>(song->GetNoteList().begin()->second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTieRight(), nullptr);

    // A slur breaks no rule here: it is made as one step.
    SelectNotes(2);
    EXPECT_TRUE(frame->DispatchCommand(kSlurCommand));
    EXPECT_NE(first->GetSlurRight(), nullptr);
    EXPECT_EQ(UndoCaption(), "Slur Selected Notes");
    song->Undo();
    EXPECT_EQ(first->GetSlurRight(), nullptr);
}

TEST_F(FrameEditCommandsTest, AutoLayoutRunsAsOneStepKeepsItsOptionsAndTakesNoCommandMeanwhile)
{
    SelectNotes(16);
    std::optional<bool> droppedDuringRun;
    QString firstShown;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        auto* options = dlg::RecordOf<dlg::AutoLayoutArgs>(record);
        if (id != dlg::kAutoLayoutDialogId || options == nullptr) return platform::Answer::Cancel;
        options->AutoBeam = false;
        // Runs between two of the run's steps, as a listener's command would.
        QTimer::singleShot(0, [&] {
            droppedDuringRun = frame->IsAutoLayoutRunning() && !frame->DispatchCommand(kClear);
            if (const auto* progress = frame->findChild<dlg::ProcessDlg*>()) firstShown = progress->TextLabel()->text();
        });
        return platform::Answer::Ok;
    });
    EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
    EXPECT_EQ(droppedDuringRun, true);
    EXPECT_EQ(firstShown.toStdString(), "Initialising...");
    EXPECT_FALSE(frame->IsAutoLayoutRunning());
    EXPECT_FALSE(frame->GetDisplayMessagesSuppressed());
    EXPECT_EQ(UndoCaption(), "Auto Layout");
    EXPECT_FALSE(context.Services().GetConfig()->GetBool("Dialogs.AutoLayout.AutoBeam", true));
    QApplication::processEvents();
    frame->grab().save(QString::fromStdString(test::ShownPicture("frame_after_autolayout").string()));

    // Cancel keeps the options and the song as they were.
    const int before = undoManager.GetUndo().GetUndoCount();
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Cancel; });
    EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before);
}

// With Automatic unticked and no resolution chosen (the list opens empty
// while none is stored) a quantise has nothing to quantise to: OK is refused
// with the reason and the dialog waits; Automatic ticked again, it runs. A
// record confirmed without the dialog's check is refused as well, and nothing
// runs. It used to be taken, quantise nothing and say nothing.
TEST_F(FrameEditCommandsTest, AutoLayoutRefusesAQuantiseWithNoResolution)
{
    constexpr const char* kReason = "Choose a resolution to quantise to, or tick Automatic.";
    SelectNotes(16);
    const int before = undoManager.GetUndo().GetUndoCount();
    for (const bool audio : {false, true}) {
        interaction.SetDialogHandler([audio](int, std::any& record) {
            auto* options = dlg::RecordOf<dlg::AutoLayoutArgs>(record);
            if (options == nullptr) return platform::Answer::Cancel;
            options->AutoResolution = false;
            options->AudioQuantise = audio;
            options->VisualQuantise = !audio;
            options->resolutions.selected = -1;
            return platform::Answer::Ok;
        });
        EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
        EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before);
        ASSERT_FALSE(interaction.Texts().empty());
        EXPECT_EQ(interaction.Texts().back(), kReason);
    }

    // The program's own dialog: refused and waiting, then Automatic ticked
    // again runs the layout.
    bool refused = false;
    interaction.SetDialogHandler([&](int, std::any& record) {
        return test::RunRealDialog<dlg::AutoLayoutDlg, dlg::AutoLayoutArgs>(
            record, interaction, [&](dlg::AutoLayoutDlg& dialog) {
                QCheckBox* automatic = nullptr;
                for (auto* box : dialog.findChildren<QCheckBox*>())
                    if (box->text() == "A&utomatic") automatic = box;
                ASSERT_NE(automatic, nullptr);
                auto* resolution = dialog.findChild<QComboBox*>("resolution");
                ASSERT_NE(resolution, nullptr);
                EXPECT_EQ(resolution->currentIndex(), -1);
                automatic->setChecked(false);
                const std::size_t told = interaction.Texts().size();
                refused = !dialog.TryOk();
                EXPECT_TRUE(dialog.isVisible());
                ASSERT_EQ(interaction.Texts().size(), told + 1);
                EXPECT_EQ(interaction.Texts().back(), kReason);
                automatic->setChecked(true);
                EXPECT_TRUE(dialog.TryOk());
            });
    });
    EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
    EXPECT_TRUE(refused);
    EXPECT_EQ(UndoCaption(), "Auto Layout");
}

// A crotchet and a quaver in one beat: Auto Layout tries to beam them and is
// refused. The refusal comes as the warning the user can switch off, and once
// switched off the next run says nothing.
TEST_F(FrameEditCommandsTest, AutoLayoutsBeamWarningCanBeSwitchedOff)
{
    AddNote({.tick = 120, .pitch = 40, .duration = 120, .stave = stave, .track = track});
    std::vector<std::string> warned;
    BeamWithoutSplitting(warned, true);
    for (int run = 0; run < 2; ++run) {
        song->GetSelectList().Reset();
        SelectNotes(2);
        EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
    }
    EXPECT_EQ(warned, std::vector<std::string>{"Cannot beam notes without tails."});
    EXPECT_FALSE(context.Services().GetConfig()->GetBool("Warnings.AutoBeamNotesWithoutTails", true));
    for (const auto& prompt : interaction.Prompts()) EXPECT_NE(prompt.kind, test::Prompt::Kind::MessageBox);
}

// Two voices on one stave: a quaver beside each crotchet of the first bars.
// One Auto Layout meets the rule at every pair and asks once; so does the
// next run, as long as the question is not switched off.
TEST_F(FrameEditCommandsTest, AutoLayoutAsksItsBeamWarningOnceARun)
{
    for (int beat = 0; beat < 8; ++beat)
        AddNote({.tick = beat * 240 + 120, .pitch = 40, .duration = 120, .stave = stave, .track = track});
    std::vector<std::string> warned;
    BeamWithoutSplitting(warned, false);
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        EXPECT_TRUE(frame->DispatchCommand(kAutoLayout));
        EXPECT_EQ(warned, std::vector<std::string>(static_cast<std::size_t>(run), "Cannot beam notes without tails."));
    }
}

// Transposed twice by ten octaves up or down, each way the dialog offers, on
// real music and generated parts with drums: every note stays within the MIDI
// keys and the staff steps a song keeps, as by sound it stays at the end of
// the keys, and the song saved and opened again holds every note. Moved
// diatonically with the key signatures, notes went on past the top key
// (silent, and written out as the top key); moved down by sound, a note went
// to a step below the lowest, and opening the saved song left it out.
TEST_F(FrameEditCommandsTest, TransposeKeepsEveryNoteWhereTheSongHoldsIt)
{
    std::vector<fs::path> sources;
    for (unsigned seed = 5; seed <= 6; ++seed) {
        sources.push_back(folder / ("parts" + std::to_string(seed) + ".mid"));
        test::WriteFileBytes(sources.back(),
                             test::MakeForeignMidiFile(seed, {.format = 1, .severalChannels = true}).bytes);
    }
    const auto real = test::RealMidiFiles();
    if (!real.empty()) sources.push_back(real[real.size() / 2]);
    const fs::path saved = folder / "transposed.qsw";
    struct Way {
        int scaleType;
        bool keys;
    };
    for (const auto& source : sources) {
        for (const Way way : {Way{0, false}, Way{0, true}, Way{1, false}, Way{1, true}}) {
            for (const char* octaves : {"10", "-10"}) {
                SCOPED_TRACE(source.filename().string() + (way.scaleType != 0 ? " diatonic" : " chromatic") +
                             (way.keys ? " with keys " : " ") + octaves + " octaves twice");
                ASSERT_TRUE(OpenSong(source));
                ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
                interaction.SetDialogHandler([&](int id, std::any& record) {
                    if (id == dlg::kWarningDialogId) return platform::Answer::Ok;
                    auto* request = dlg::RequestOf<dlg::TransposeArgs>(record);
                    if (id != dlg::kTransposeDialogId || request == nullptr) return platform::Answer::Cancel;
                    request->record->octaves = octaves;
                    request->record->scaleType = way.scaleType;
                    request->record->transposeKeySignatures = way.keys;
                    return platform::Answer::Ok;
                });
                for (int run = 0; run < 2; ++run) ASSERT_TRUE(frame->DispatchCommand(test::kTranspose));
                const auto movedSong = SongOf(context);
                const auto& moved = *movedSong;
                std::size_t notes = 0;
                std::string outside;
                for (const auto& [key, entry] : moved.GetNoteList()) {
                    const auto* object = dynamic_cast<const IPartOwner*>(entry.get());
                    const auto* note = object != nullptr ? AsNote(*object) : nullptr;
                    if (note == nullptr || !note->GetStave()) continue;
                    ++notes;
                    const NotePitch step = note->GetPitch();
                    const MidiPitch sound =
                        NotePitchToMidiPitch(KeyInForce(moved.GetKeySigList(), note->GetTick(), *note->GetStave()),
                                             {step, note->GetAccidental()});
                    if (step < NotePitchLimits::Lowest() || step > NotePitchLimits::Highest() || sound < 0 ||
                        sound > 127) {
                        outside = "step " + std::to_string(step) + ", key " + std::to_string(sound);
                    }
                }
                EXPECT_EQ(outside, "");
                ASSERT_TRUE(
                    io::QS2FileWriter(&context, "test")
                        .SaveFile(SongOf(context).get(), saved, 0, io::songformat::kNewestRevision, true, nullptr));
                ASSERT_TRUE(OpenSong(saved));
                EXPECT_EQ(NoteCount(*SongOf(context)), notes);
            }
        }
    }
}

// Taken down ten octaves by Edit Selected Notes, notes stop at the lowest
// key, below the staff steps a song file kept by default: the song saved and
// opened again still holds every one of them. Opening left them out.
TEST_F(FrameEditCommandsTest, NotesEditedDownToTheLowestKeyComeBackFromTheSongFile)
{
    std::vector<fs::path> sources{folder / "parts.mid"};
    test::WriteFileBytes(sources.back(), test::MakeForeignMidiFile(7, {.format = 1, .severalChannels = true}).bytes);
    const auto real = test::RealMidiFiles();
    if (!real.empty()) sources.push_back(real.front());
    const fs::path saved = folder / "lowered.qsw";
    for (const auto& source : sources) {
        SCOPED_TRACE(source.filename().string());
        ASSERT_TRUE(OpenSong(source));
        ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        interaction.SetDialogHandler([&](int id, std::any& record) {
            auto* request = dlg::RequestOf<dlg::EditSelectedArgs>(record);
            if (id != dlg::kEditSelectedDialogId || request == nullptr) return platform::Answer::Cancel;
            request->record->octaveList.selection = "-10";
            request->record->noteLetterList.selection = "+0";
            return platform::Answer::Ok;
        });
        ASSERT_TRUE(frame->DispatchCommand(test::kEditSelected));
        const std::size_t notes = NoteCount(*SongOf(context));
        ASSERT_GT(notes, 0u);
        ASSERT_TRUE(io::QS2FileWriter(&context, "test")
                        .SaveFile(SongOf(context).get(), saved, 0, io::songformat::kNewestRevision, true, nullptr));
        ASSERT_TRUE(OpenSong(saved));
        EXPECT_EQ(NoteCount(*SongOf(context)), notes);
    }
}

TEST_F(FrameEditCommandsTest, TheClefDialogSetsTheClefsSizeAsOneStep)
{
    const auto clef = AddClef(stave, 960, ClefType::Bass, 80);
    interaction.SetDialogHandler([](int id, std::any& record) {
        auto* args = dlg::RecordOf<dlg::ClefArgs>(record);
        if (id != dlg::kClefDialogId || args == nullptr) return platform::Answer::Cancel;
        args->displaySize = "60";
        return platform::Answer::Ok;
    });
    EXPECT_EQ(frame->Edit(*clef, DisplayObjectType::Clef), std::optional<bool>(true));
    EXPECT_EQ(clef->GetScalePercent(), 60);
    EXPECT_EQ(UndoCaption(), "Edit Clef");
}

} // namespace
} // namespace qs
