/*
 * Checks that a tempo can be set only to a positive number, and that setting the value it already
 * has succeeds without leaving an undo record or a refresh.
 */
#include <gtest/gtest.h>

#include "qscore/io/jsonproperties.h"
#include "qscore/markings/tempo.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class TempoTest : public MarkingsFixture {
protected:
    std::shared_ptr<Tempo> AddTempo(Tick tick, int bpm)
    {
        auto tempo = MakeTempo(ScoreServices{song, &notifier, &undoManager}, tick, bpm);
        song->AddToList(tempo);
        return tempo;
    }
};

TEST_F(TempoTest, SetTempoRecordsAndAnnouncesOnlyAChange)
{
    auto tempo = AddTempo(0, 120);
    song->StartNewOperation("Edit Tempo", 1);
    // Counted after the operation is opened, so that the difference further down is the setter's
    // record alone; refreshed is emptied for the same reason.
    const int before = UndoCount();
    refreshed.clear();
    EXPECT_TRUE(tempo->SetTempo(120));
    EXPECT_EQ(UndoCount(), before);
    EXPECT_TRUE(refreshed.empty());

    EXPECT_TRUE(tempo->SetTempo(90));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(refreshed.size(), 1u);
    song->Undo();
    EXPECT_EQ(tempo->GetTempo(), 120);
}

TEST_F(TempoTest, TempoOfZeroOrLessIsRefused)
{
    auto tempo = AddTempo(0, 120);
    EXPECT_FALSE(tempo->SetTempo(0));
    EXPECT_FALSE(tempo->SetTempo(-60));
    EXPECT_EQ(tempo->GetTempo(), 120);
    EXPECT_FALSE(Tempo::IsFileable(0));
    // One is the lowest value accepted.
    EXPECT_TRUE(Tempo::IsFileable(1));
}

} // namespace
} // namespace qs::test
