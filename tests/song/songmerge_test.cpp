#include "qscore/song/songmerge.h"

#include <gtest/gtest.h>

#include "qscore/markings/timesig.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

class SongMerge : public SongFixture {
protected:
    std::shared_ptr<Song> source = MakeSong();

    std::shared_ptr<TestScoreObject> SourceObject(Tick tick, const std::shared_ptr<Stave>& stave = {})
    {
        auto object =
            TestScoreObject::Make(ScoreServices{&context, source, &notifier, &undoManager}, {tick, 30, 0, {}, stave});
        source->AddToList(object);
        return object;
    }

    void Merge(Tick tick) { MergeSong(source.get(), song, tick, 1, nullptr, &notifier, &undoManager); }
};

TEST_F(SongMerge, ShiftsTheSourceSoItsFirstObjectLandsAtTheTick)
{
    auto first = SourceObject(480);
    auto later = SourceObject(960);
    first->SetId(7);
    Merge(960);
    ASSERT_EQ(song->GetNoteList().size(), 2U);
    EXPECT_EQ(first->GetTick(), 960);
    EXPECT_EQ(later->GetTick(), 1440);
    EXPECT_NE(first->GetId(), 7);
    EXPECT_EQ(song->GetObjectById(first->GetId()), first);
    EXPECT_EQ(first->GetSong().lock(), song);
}

TEST_F(SongMerge, NothingToMergeLeavesTheDestination)
{
    Merge(0);
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_EQ(MergeSong(source.get(), nullptr, 0, 1, nullptr, &notifier, &undoManager), nullptr);
    EXPECT_EQ(MergeSong(nullptr, song, 0, 1, nullptr, &notifier, &undoManager), song);
}

TEST_F(SongMerge, ObjectsFindTheirStaveByNameElseStaveZero)
{
    AddStave("Piano", 0);
    auto violin = AddStave("VIOLIN", 1);
    auto sourceViolin = qs::MakeStave(ScoreServices{&context, source, &notifier, &undoManager}, "violin", 0);
    auto sourceFlute = qs::MakeStave(ScoreServices{&context, source, &notifier, &undoManager}, "flute", 1);
    auto onViolin = SourceObject(0, sourceViolin);
    auto onFlute = SourceObject(0, sourceFlute);
    Merge(0);
    EXPECT_EQ(onViolin->GetStave(), violin);
    EXPECT_EQ(onFlute->GetStave(), song->GetStaves().front());
}

TEST_F(SongMerge, AReplacedTimeSignatureComesBackOnUndo)
{
    auto old = MakeTimeSig(ScoreServices{&context, song, &notifier, &undoManager}, 0, 3, 4, false);
    song->AddToList(old);
    source->AddToList(MakeTimeSig(ScoreServices{&context, source, &notifier, &undoManager}, 0, 6, 8, false));

    song->StartNewOperation("Merge Song", 1);
    announced.clear();
    Merge(0);
    ASSERT_EQ(song->GetGlobalList().size(), 1U);
    EXPECT_NE(song->GetGlobalList().begin()->second, old);
    EXPECT_EQ(announced.front(), (Announcement{ActionType::Deleted, old.get()}));

    song->Undo();
    ASSERT_EQ(song->GetGlobalList().size(), 1U);
    EXPECT_EQ(song->GetGlobalList().begin()->second, old);
}

} // namespace
} // namespace qs::test
