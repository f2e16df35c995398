/*
 * Runs the tempo mark editor against a scripted dialog and checks the mark, the undo steps and the
 * messages afterwards. Each test first scripts the user's answer with PlayUser, then calls Edit,
 * and then reads what the fixture recorded: the record as it was shown, the refusal and the number
 * of dialog runs. The script has to be in place before Edit. Positions are bar:beat:tick with bars
 * and beats counted from 1, at 960 ticks a bar and 240 a beat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/editors/markings/tempoeditor.h"
#include "qscore/markings/tempo.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::TempoArgs;

class TempoEditorTest : public MarkingEditorFixture {
protected:
    // The cast throws std::bad_any_cast unless a tempo dialog has left its record in shown, so
    // call this after such an edit.
    TempoArgs Shown() const { return std::any_cast<TempoArgs>(shown); }
};

TEST_F(TempoEditorTest, OkMovesTheMarkAndSetsItsTempoInOneUndoStep)
{
    const auto tempo = Add<Tempo>(960, 100);
    PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Ok, [](TempoArgs& args) {
        args.beat = "3:2:0";
        args.tempo = 72;
    });
    // Taken after the mark is added, so that a single undo returning to this caption proves that
    // place and tempo share one step.
    const std::string captionBefore = UndoCaption();
    EXPECT_TRUE(Edit(tempo));
    EXPECT_EQ(Shown().beat, "2:1:0");
    EXPECT_EQ(Shown().tempo, 100);
    EXPECT_EQ(tempo->GetTick(), 2 * 960 + 240);
    EXPECT_EQ(tempo->GetTempo(), 72);
    EXPECT_EQ(UndoCaption(), "Edit Tempo");
    EXPECT_NE(std::ranges::find(refreshed, tempo.get()), refreshed.end());

    song->Undo();
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(tempo->GetTick(), 960);
    EXPECT_EQ(tempo->GetTempo(), 100);
}

// Only a mark not yet placed can be without a tempo: the song files none.
TEST_F(TempoEditorTest, AMarkWithoutATempoIsGivenTheDefaultBeforeTheDialogAndKeepsItOnCancel)
{
    const auto tempo = Make<Tempo>(0, 0);
    PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Cancel);
    EXPECT_FALSE(Edit(tempo));
    EXPECT_EQ(Shown().tempo, 120);
    EXPECT_EQ(tempo->GetTempo(), 120);

    config->SetInt("Defaults.Tempo", 90);
    // A new mark is needed, because the first one already holds 120 and would not take the changed
    // default.
    const auto another = Make<Tempo>(0, 0);
    PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Ok);
    EXPECT_TRUE(Edit(another));
    EXPECT_EQ(Shown().tempo, 90);
    EXPECT_EQ(another->GetTempo(), 90);
}

TEST_F(TempoEditorTest, ABadFieldKeepsTheDialogOpenAndChangesNothing)
{
    struct Case {
        std::string beat;
        int tempo;
        std::string message;
    };
    const std::vector<Case> cases{
        {"1:1:0", 0, "The tempo must be from 1 to 65535."},
        {"1:1:0", 65536, "The tempo must be from 1 to 65535."},
        {"one:1:0", 120, "\"one:1:0\" is not a position: give bar:beat:tick"},
        {"1:1:99999999999", 120, "\"1:1:99999999999\" is not a position: give bar:beat:tick"},
    };
    // The mark stands at tick 240, while "1:1:0" means tick 0. A valid position applied alongside
    // a bad tempo would therefore show.
    const auto tempo = Add<Tempo>(240, 100);
    const int before = UndoCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beat + " " + std::to_string(c.tempo));
        const auto change = [c](TempoArgs& args) {
            args.beat = c.beat;
            args.tempo = c.tempo;
        };
        // The final true has the scripted user run the record's check, which fills refusal.
        PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Ok, change, true);
        EXPECT_FALSE(Edit(tempo));
        EXPECT_EQ(refusal, c.message);
        // A dialog runner that confirms without the check still changes nothing.
        PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Ok, change);
        EXPECT_FALSE(Edit(tempo));
        EXPECT_EQ(ui.Texts().back(), c.message);
        EXPECT_EQ(tempo->GetTick(), 240);
        EXPECT_EQ(tempo->GetTempo(), 100);
        EXPECT_EQ(UndoCount(), before);
    }
    // The limits themselves are tempos.
    PlayUser<TempoArgs>(
        dlg::kTempoDialogId, platform::Answer::Ok, [](TempoArgs& args) { args.tempo = 65535; }, true);
    EXPECT_TRUE(Edit(tempo));
    EXPECT_EQ(tempo->GetTempo(), 65535);
}

TEST_F(TempoEditorTest, NothingOpensWhilePlaying)
{
    const auto tempo = Add<Tempo>(0, 80);
    PlayUser<TempoArgs>(dlg::kTempoDialogId, platform::Answer::Ok, [](TempoArgs& args) { args.tempo = 70; });
    SetPlaying(true);
    EXPECT_FALSE(Edit(tempo));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(tempo->GetTempo(), 80);
    SetPlaying(false);
    // The same scripted answer now goes through, so it was playing alone that blocked the first
    // attempt.
    EXPECT_TRUE(Edit(tempo));
}

} // namespace
} // namespace qs::test
