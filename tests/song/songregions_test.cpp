#include <gtest/gtest.h>

#include <memory>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class SongRegions : public MarkingsFixture {
protected:
    SongRegions() { lower = AddStave("Lower", 2, ClefType::Bass); }

    std::shared_ptr<Note> NoteAt(Tick tick, const std::shared_ptr<Stave>& on, NotePitch pitch = 35)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = on});
    }
    static BarBeatTick Length(int bars, int beats, int ticks) { return {bars, beats, ticks, false, 1}; }

    std::shared_ptr<Stave> lower;
};

TEST_F(SongRegions, ShiftMovesTheSelectionByBarsAndBeatsAsOneStep)
{
    auto note = NoteAt(100, stave);
    auto unselected = NoteAt(100, stave);
    song->GetSelectList().AddObject(Selectable(note));
    song->Shift(1, 2);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Shift");
    EXPECT_EQ(NoteView(note).GetTick(), 100 + 960 + 480);
    EXPECT_EQ(NoteView(unselected).GetTick(), 100);
    song->Undo();
    EXPECT_EQ(NoteView(note).GetTick(), 100);
}

TEST_F(SongRegions, NothingToMoveOpensNoStep)
{
    song->GetSelectList().AddObject(Selectable(NoteAt(100, stave)));
    const int before = UndoCount();
    song->Shift(0, 0);
    song->DeleteRegion(0, Length(0, 0, 0), nullptr);
    song->InsertRegion(0, Length(0, 0, 0), nullptr);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(SongRegions, DeletingARegionOnOneStaveClosesTheGapThere)
{
    auto before = NoteAt(499, stave);
    auto atStart = NoteAt(500, stave);
    auto inside = NoteAt(900, stave);
    auto atEnd = NoteAt(1040, stave, 36);
    auto later = NoteAt(2000, stave);
    auto otherStave = NoteAt(2000, lower);

    song->DeleteRegion(500, Length(0, 2, 60), stave); // 500 to 1040
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Delete Region");
    EXPECT_TRUE(song->IsInSong(Persistable(before)));
    EXPECT_FALSE(song->IsInSong(Persistable(atStart)));
    EXPECT_FALSE(song->IsInSong(Persistable(inside)));
    EXPECT_EQ(NoteView(atEnd).GetTick(), 500);
    EXPECT_EQ(NoteView(later).GetTick(), 1460);
    EXPECT_EQ(NoteView(otherStave).GetTick(), 2000);

    song->Undo();
    EXPECT_TRUE(song->IsInSong(Persistable(atStart)));
    EXPECT_EQ(NoteView(atEnd).GetTick(), 1040);
}

TEST_F(SongRegions, DeletingOnAllStavesTakesSignaturesAlong)
{
    const auto signature = MakeTimeSigAt(Services(), 1920, 3, 4);
    song->AddToList(signature);
    auto upper = NoteAt(1000, stave);
    auto bass = NoteAt(2100, lower);
    song->DeleteRegion(960, Length(1, 0, 0), nullptr);
    EXPECT_FALSE(song->IsInSong(Persistable(upper)));
    EXPECT_EQ(dynamic_cast<const IMusicObjectView&>(*signature).GetTick(), 960);
    EXPECT_EQ(NoteView(bass).GetTick(), 1140);
}

TEST_F(SongRegions, InsertingARegionMovesEverythingFromTheCursorOn)
{
    auto before = NoteAt(479, stave);
    auto atCursor = NoteAt(480, stave);
    auto otherStave = NoteAt(600, lower);
    song->InsertRegion(480, Length(1, 0, 0), stave);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Insert Region");
    EXPECT_EQ(NoteView(before).GetTick(), 479);
    EXPECT_EQ(NoteView(atCursor).GetTick(), 1440);
    EXPECT_EQ(NoteView(otherStave).GetTick(), 600);
    song->InsertRegion(480, Length(0, 1, 0), nullptr);
    EXPECT_EQ(NoteView(otherStave).GetTick(), 840);
}

} // namespace
} // namespace qs::test
