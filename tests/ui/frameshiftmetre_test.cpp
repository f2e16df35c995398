// Shift and Edit Selected's beat move a selection that holds a time
// signature by whole bars, so every signature stays on a bar line; a move
// the selection cannot take, or one that would leave everything where it
// stands, is refused in the dialog with the reason, and changes nothing.
#include <gtest/gtest.h>

#include <QApplication>

#include <any>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/edit/regioncommands.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/songbars.h"
#include "testsupport/kitsigns.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr int kShiftCommand = 316;

// A move as the user gives it: Shift's bars and beats, or Edit Selected's beat text.
struct Move {
    const char* bars{nullptr};
    const char* beats{nullptr};
    const char* beat{nullptr};
};

class FrameShiftMetre : public test::FrameFixture {
protected:
    // Opens the song as the user does, leaving the changes to the one shown unsaved.
    bool OpenSong(const fs::path& path)
    {
        if (frame->IsSongModified()) interaction.QueueAnswer(platform::Answer::No);
        return frame->Open(path, FilterList::FileIn);
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Saved()
    {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(SongOf(context).get(), 0, io::songformat::kNewestRevision, true, nullptr);
    }

    [[nodiscard]] SongBars Bars() const { return SongBars(*SongOf(context), *context.Services().GetControlFlags()); }

    // Every object of the song from the start of the first bar to that of the last, as a band selects them.
    void SelectBars(int first, int last)
    {
        const auto current = SongOf(context);
        const auto bars = Bars();
        const Tick from = bars.BarToTick(first - 1);
        const Tick to = bars.BarToTick(last);
        current->GetSelectList().Clear();
        for (const ObjectList* list : {&current->GetNoteList(), &current->GetExtrasList(), &current->GetGlobalList(),
                                       &current->GetKeySigList()}) {
            for (const auto& [key, object] : *list) {
                const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
                if (view == nullptr || view->GetTick() < from || view->GetTick() >= to) continue;
                if (auto selectable =
                        std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
                    current->GetSelectList().AddObject(selectable);
            }
        }
    }

    // The time signatures that do not stand at the start of a bar.
    std::vector<Tick> SignaturesInsideBars()
    {
        const auto bars = Bars();
        std::vector<Tick> inside;
        for (const auto& [key, object] : SongOf(context)->GetGlobalList()) {
            if (object->GetObjectType() != ObjectType::TimeSig) continue;
            const Tick tick = dynamic_cast<const IMusicObjectView&>(*object).GetTick();
            const auto at = bars.ToBarBeatTick(tick);
            if (at.beat != 0 || at.tick != 0) inside.push_back(tick);
        }
        return inside;
    }

    // Runs the command through its dialog as the user does: OK checks the
    // values as the dialog does before it closes; the reason it gives is
    // what the user reads, and the user then cancels.
    std::optional<std::string> Run(const Move& move)
    {
        std::optional<std::string> refused;
        opened = false;
        interaction.SetDialogHandler([&](int, std::any& record) {
            opened = true;
            if (auto* shift = dlg::RequestOf<dlg::ShiftArgs>(record)) {
                shift->record->bars = move.bars;
                shift->record->beats = move.beats;
                refused = shift->check ? shift->check(*shift->record) : std::nullopt;
            } else if (auto* edit = dlg::RequestOf<dlg::EditSelectedArgs>(record)) {
                edit->record->beatList.selection = move.beat;
                refused = edit->check ? edit->check(*edit->record) : std::nullopt;
            }
            return refused ? platform::Answer::Cancel : platform::Answer::Ok;
        });
        frame->DispatchCommand(move.beat != nullptr ? test::kEditSelected : kShiftCommand);
        QApplication::processEvents();
        return refused;
    }

    // The bars selected and moved: the dialog gives a reason that names the
    // words, and the song stays as it was, with no step to undo.
    void ExpectRefused(const Move& move, int first, int last, const std::string& words)
    {
        SCOPED_TRACE(move.beat != nullptr ? move.beat : std::string(move.bars) + "," + move.beats);
        SelectBars(first, last);
        const auto before = Saved();
        const auto refused = Run(move);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find(words), std::string::npos) << *refused;
        EXPECT_EQ(Saved(), before);
        EXPECT_FALSE(undoManager.GetUndo().CanUndo());
    }

    // Whether the last Run's command opened its dialog.
    bool opened{false};
};

// 4/4 for bars 1 to 4, 3/4 from bar 5: bars 3 to 5 shifted by a beat.
TEST_F(FrameShiftMetre, ABeatsMoveOfASelectionWithATimeSignatureIsRefusedWithItsReason)
{
    song->AddToList(test::MakeTimeSigAt(Services(), 3840, 3, 4));
    for (int i = 0; i < 9; ++i)
        AddNote({.tick = 3840 + i * 240, .pitch = 30 + i % 4, .duration = 240, .stave = stave, .track = track});
    song->ClearUndo();
    for (const Move& move : {Move{"0", "1"}, Move{.beat = "+0:1:0"}, Move{.beat = "+0:0:120"}, Move{.beat = "5:2:0"}})
        ExpectRefused(move, 3, 5, "time signature");
    // By a whole bar it goes, the signature on a bar line.
    SelectBars(3, 5);
    EXPECT_FALSE(Run(Move{"1", "0"}));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Shift");
    EXPECT_EQ(SignaturesInsideBars(), std::vector<Tick>{});
}

// The first bars, with the first clef and time signature, moved back a bar:
// nothing can go before the first bar, and the user is told so.
TEST_F(FrameShiftMetre, AMoveBackFromTheFirstBarSaysWhyNothingMoved)
{
    song->AddToList(test::MakeTimeSigAt(Services(), 0, 4, 4));
    song->ClearUndo();
    for (const Move& move : {Move{.beat = "-1:0:0"}, Move{"-1", "0"}}) ExpectRefused(move, 1, 2, "first bar");
}

// The principle over several songs: whatever is selected and however it is
// moved, every time signature stays on a bar line, a move that changes
// nothing says why, and Undo gives the song back byte for byte.
TEST_F(FrameShiftMetre, EveryMoveKeepsSignaturesOnBarLinesOrSaysWhy)
{
    std::vector<fs::path> songs{test::BuildFolder() / "music" / "Waltz for two.qsw",
                                test::BuildFolder() / "music" / "C major scale.qsw"};
    const auto real = test::RealMidiFiles();
    for (std::size_t i = 0; i < real.size() && i < 3; ++i) songs.push_back(real[i * real.size() / 3]);
    const Move moves[]{{"0", "1"},         {"0", "-1"},        {"1", "0"},         {"-1", "0"},
                       {.beat = "+0:1:0"}, {.beat = "-1:0:0"}, {.beat = "+1:0:0"}, {.beat = "2:1:0"}};
    const std::pair<int, int> ranges[]{{1, 2}, {2, 4}, {1, 1000}};
    for (const auto& path : songs) {
        ASSERT_TRUE(OpenSong(path)) << path;
        for (const auto& [first, last] : ranges) {
            for (const auto& move : moves) {
                SCOPED_TRACE(path.filename().string() + " bars " + std::to_string(first) + "-" + std::to_string(last) +
                             " by " + (move.beat != nullptr ? move.beat : std::string(move.bars) + "," + move.beats));
                SelectBars(first, last);
                if (SongOf(context)->GetSelectList().IsEmpty()) continue;
                const auto before = Saved();
                const auto refused = Run(move);
                if (!opened) continue;
                EXPECT_EQ(SignaturesInsideBars(), std::vector<Tick>{});
                if (refused) {
                    EXPECT_EQ(Saved(), before) << *refused;
                    continue;
                }
                EXPECT_NE(Saved(), before) << "nothing moved, and nothing said why";
                frame->DispatchCommand(test::kUndo);
                QApplication::processEvents();
                EXPECT_EQ(Saved(), before) << "undo";
            }
        }
    }
}

} // namespace
} // namespace qs
