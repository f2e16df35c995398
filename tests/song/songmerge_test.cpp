/*
 * Tests MergeSong and MergeFitsInSong, which place the objects of one song in another from a given
 * tick on. The fixture keeps a second song, source, beside the inherited destination song; its
 * helpers file objects in source, and Merge hands both songs over with the one notifier and undo
 * manager they share. The merge moves the objects themselves rather than copies, so a test keeps
 * the pointers it added to source and reads their new tick, stave, id or page afterwards.
 */
#include "qscore/song/songmerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "qscore/base/listkey.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/text.h"
#include "qscore/markings/timesig.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class SongMerge : public SongFixture {
protected:
    std::shared_ptr<Song> source = MakeSong();

    // The object is made with source as its song; a merge has to replace that link with the
    // destination.
    std::shared_ptr<TestScoreObject> SourceObject(Tick tick, const std::shared_ptr<Stave>& stave = {})
    {
        auto object = TestScoreObject::Make(ScoreServices{source, &notifier, &undoManager}, {tick, 30, 0, {}, stave});
        source->AddToList(object);
        return object;
    }

    std::shared_ptr<Text> SourceText(int onPages)
    {
        auto text = std::make_shared<Text>(ScoreServices{source, &notifier, &undoManager}, std::weak_ptr<Track>{},
                                           geom::Point<int>{100, 100}, onPages, "words", SharedFont{}, 0);
        source->AddToList(text);
        return text;
    }

    // Opens no undo step: a test that calls Undo starts an operation on song first, so that the
    // merge's records fall into it.
    void Merge(Tick tick, int page = 1) { MergeSong(source.get(), song, tick, page, &notifier, &undoManager); }
};

TEST_F(SongMerge, ShiftsTheSourceSoItsFirstObjectLandsAtTheTick)
{
    auto first = SourceObject(480);
    auto later = SourceObject(960);
    first->SetId(7);
    // The first object goes from 480 to 960, a shift of 480, and the same shift takes the later
    // one from 960 to 1440.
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
    // The result is the destination as it was passed in: null for a null destination, and song
    // itself when there is no source.
    EXPECT_EQ(MergeSong(source.get(), nullptr, 0, 1, &notifier, &undoManager), nullptr);
    EXPECT_EQ(MergeSong(nullptr, song, 0, 1, &notifier, &undoManager), song);
}

TEST_F(SongMerge, ObjectsFindTheirStaveByNameElseStaveZero)
{
    AddStave("Piano", 0);
    auto violin = AddStave("VIOLIN", 1);
    auto sourceViolin = qs::MakeStave(ScoreServices{source, &notifier, &undoManager}, "violin", 0);
    // The flute carries the number 1, which is VIOLIN's number in the destination, so matching by
    // number instead of name would put onFlute on the wrong stave. The violins differ in number
    // and in case, and must still match.
    auto sourceFlute = qs::MakeStave(ScoreServices{source, &notifier, &undoManager}, "flute", 1);
    auto onViolin = SourceObject(0, sourceViolin);
    auto onFlute = SourceObject(0, sourceFlute);
    Merge(0);
    EXPECT_EQ(onViolin->GetStave(), violin);
    EXPECT_EQ(onFlute->GetStave(), song->GetStaves().front());
}

TEST_F(SongMerge, AReplacedTimeSignatureComesBackOnUndo)
{
    auto old = MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 3, 4, false);
    song->AddToList(old);
    source->AddToList(MakeTimeSig(ScoreServices{source, &notifier, &undoManager}, 0, 6, 8, false));

    // The old signature is filed before this step opens, so Undo takes back the merge alone and
    // not the old signature's own addition.
    song->StartNewOperation("Merge Song", 1);
    // Drops what the setup announced, so that front() below is the merge's own first announcement:
    // the removal of the old signature.
    announced.clear();
    Merge(0);
    ASSERT_EQ(song->GetGlobalList().size(), 1U);
    EXPECT_NE(song->GetGlobalList().begin()->second, old);
    EXPECT_EQ(announced.front(), (Announcement{ActionType::Deleted, old.get()}));

    song->Undo();
    ASSERT_EQ(song->GetGlobalList().size(), 1U);
    EXPECT_EQ(song->GetGlobalList().begin()->second, old);
}

// Texts join the merge's step with the notes and are announced as they are:
// Undo takes them back, Redo files them again, bound to the given page.
TEST_F(SongMerge, TextsAreAnnouncedAndUndoneWithTheRestOfTheMerge)
{
    auto note = SourceObject(480);
    auto bound = SourceText(3);
    // A page of 0 is kept by the merge, whereas the 3 of the other text becomes the 5 given to
    // Merge.
    auto everywhere = SourceText(0);
    song->StartNewOperation("Paste", 1);
    announced.clear();
    Merge(0, 5);
    EXPECT_EQ(bound->GetOnPages(), 5);
    EXPECT_EQ(everywhere->GetOnPages(), 0);
    EXPECT_EQ(song->GetTextList().size(), 2U);
    for (const auto& text : {bound, everywhere}) {
        EXPECT_NE(std::ranges::find(announced, Announcement{ActionType::Added, text.get()}), announced.end());
    }

    song->Undo();
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_TRUE(song->GetTextList().empty()) << "undo leaves the pasted texts";
    song->Redo();
    EXPECT_EQ(song->GetNoteList().size(), 1U);
    ASSERT_EQ(song->GetTextList().size(), 2U);
    // Redo has to restore the order as well: bound was filed in source before everywhere.
    EXPECT_EQ(song->GetTextList().front(), bound);
    EXPECT_EQ(bound->GetOnPages(), 5);
}

TEST_F(SongMerge, ARegionKeepsItsLength)
{
    auto region = std::make_shared<CrescendoRegion>(ScoreServices{source, &notifier, &undoManager},
                                                    std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 480, 1200, 30);
    source->AddToList(region);
    // The region runs from 480 to 1200, a length of 720, so its end decides what fits: started at
    // kLastKeyedTick - 720 it ends exactly on the last tick, and one tick later it no longer fits.
    EXPECT_TRUE(MergeFitsInSong(*source, kLastKeyedTick - 720));
    EXPECT_FALSE(MergeFitsInSong(*source, kLastKeyedTick - 719));
    Merge(2400);
    EXPECT_EQ(region->GetTick(), 2400);
    EXPECT_EQ(region->GetRegionEndTick(), 3120);
}

// A merge works its landing ticks out in 64 bits: nothing lands past the last
// tick a list key holds, and the lists stay in tick order.
TEST_F(SongMerge, NothingLandsPastTheLastTick)
{
    auto first = SourceObject(0);
    auto later = SourceObject(240);
    EXPECT_TRUE(MergeFitsInSong(*source, kLastKeyedTick - 240));
    // One tick too far, a tick to which adding 240 would overflow Tick, and a tick before the
    // start are all refused.
    for (const Tick tick : {kLastKeyedTick - 239, std::numeric_limits<Tick>::max(), -1}) {
        EXPECT_FALSE(MergeFitsInSong(*source, tick)) << tick;
    }
    // MergeSong does not refuse what MergeFitsInSong rejects: it holds each landing tick at
    // kLastKeyedTick, so two objects 240 apart end up on one tick.
    Merge(std::numeric_limits<Tick>::max());
    EXPECT_EQ(first->GetTick(), kLastKeyedTick);
    EXPECT_EQ(later->GetTick(), kLastKeyedTick);
    std::vector<Tick> ticks;
    for (const auto& [key, object] : song->GetNoteList()) {
        // Reads the tick from the object and not from its key, so a key that disagrees with its
        // object would show up as a break in the order.
        ticks.push_back(dynamic_cast<const MusicObjectImpl&>(*object).GetTick());
    }
    EXPECT_TRUE(std::ranges::is_sorted(ticks));
}

} // namespace
} // namespace qs::test
