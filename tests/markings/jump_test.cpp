/*
 * Checks the four marks that share JumpImpl: repeat start, repeat end, double bar and end of song.
 * Common properties are compared through one table, while moves, undo and the search for the
 * song's end use marks added to the song with Add, because they depend on the global list. The
 * end-of-song mark keeps several flags, which its dialog record reduces to one choice and
 * ApplyDialogArgs writes back; FindEndOfSongTick then depends on those flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/song/songqueries.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

class JumpTest : public SongFixture {};

// One row per mark. Repeats and bar marks differ in isStaveAttribute, which is true only for the
// double bar and the end of song.
struct Identity {
    // Takes the fixture as an argument and returns the common base pointer, so one loop can build
    // marks of different types.
    std::function<std::shared_ptr<JumpImpl>(JumpTest&)> make;
    ObjectType type;
    int classNumber;
    const char* typeName;
    bool isStaveAttribute;
};

TEST_F(JumpTest, EachMarkHasItsIdentityAndNoTrackStaveOrPitch)
{
    const Identity identities[] = {
        {[](JumpTest& t) { return t.Make<RepeatStart>(480); }, ObjectType::RepeatStart, 313, "RepeatStart", false},
        {[](JumpTest& t) { return t.Make<RepeatEnd>(480); }, ObjectType::RepeatEnd, 316, "RepeatEnd", false},
        {[](JumpTest& t) { return t.Make<DoubleBar>(480); }, ObjectType::DoubleBar, 276, "DoubleBar", true},
        {[](JumpTest& t) { return t.Make<EndOfSong>(480); }, ObjectType::EndOfSong, 277, "EndOfSong", true},
    };
    for (const auto& expected : identities) {
        SCOPED_TRACE(expected.typeName);
        const auto mark = expected.make(*this);
        EXPECT_EQ(mark->GetObjectType(), expected.type);
        EXPECT_EQ(mark->GetClassNumber(), expected.classNumber);
        EXPECT_EQ(mark->GetTypeName(), expected.typeName);
        EXPECT_EQ(mark->IsStaveAttribute(), expected.isStaveAttribute);
        EXPECT_EQ(mark->GetListType(), 4);
        EXPECT_EQ(static_cast<int>(mark->GetGroup()), 4);
        EXPECT_EQ(mark->GetDisplayObjectType(), DisplayObjectType::Jump);
        EXPECT_EQ(test::ExtentsOf(*mark), (geom::Rect<int>{0, 0, 0, 0}));
        EXPECT_EQ(mark->GetTick(), 480);
        EXPECT_EQ(mark->GetPitch(), -1);
        EXPECT_EQ(mark->GetTrack(), nullptr);
        EXPECT_EQ(mark->GetStave(), nullptr);
        EXPECT_TRUE(mark->IsVisible() && mark->IsPrintable() && mark->IsEditable());
        // The undo copy must report the same class number as its source, so it has to be made as
        // the mark's own type and not as the shared base.
        EXPECT_EQ(mark->CloneForUndo()->GetClassNumber(), expected.classNumber);
    }
}

TEST_F(JumpTest, AMarkMovedTwiceInOneOperationKeepsOneUndoCopyAndUndoPutsItBack)
{
    const auto mark = Add<DoubleBar>(480);
    // Start opens the operation and gives it its caption. The count is read after it, so what
    // follows measures only the copies made by SetTick.
    Gestures(*mark).Start(context, *mark, {}, DisplayObjectType::Jump);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Bar IPersistable");
    const int before = UndoCount();
    mark->SetTick(960);
    mark->SetTick(1440);
    // The first SetTick saves the mark at 480 and the second saves nothing. That is why Undo
    // returns to 480 and not to the middle stop at 960.
    EXPECT_EQ(UndoCount(), before + 1);
    // The key depends on the tick, so a move has to file the mark again; the entry found by id
    // must stand under the mark's present key.
    EXPECT_EQ(song->GetGlobalList().FindById(mark->GetId())->first, mark->GetKey());

    song->Undo();
    EXPECT_EQ(mark->GetTick(), 480);
}

TEST_F(JumpTest, TheDialogRecordStartsFromTheFlags)
{
    const auto mark = Make<EndOfSong>(0);
    // The flags of a new mark read as choice 2. Setting the part flag gives 1, and setting ignore
    // after it gives 0.
    EXPECT_EQ(mark->GetDialogArgs().choice, 2);
    mark->SetTreatAsPart(true);
    EXPECT_EQ(mark->GetDialogArgs().choice, 1);
    mark->SetIgnore(true);
    EXPECT_EQ(mark->GetDialogArgs().choice, 0);

    // A mark with no flag, as a song file may hold, ends nothing: it starts on "Ignore".
    mark->SetIgnore(false);
    mark->SetTreatAsPart(false);
    mark->SetTreatAsEnd(false);
    mark->SetJustify(false);
    const auto args = mark->GetDialogArgs();
    EXPECT_EQ(args.choice, 0);
    EXPECT_FALSE(args.justify);
}

TEST_F(JumpTest, ChoosingEndOfPartIsOneUndoableStep)
{
    const auto mark = Add<EndOfSong>(1920);
    // Choice 1 with justify off. No operation is opened here: ApplyDialogArgs starts its own, so
    // the single Undo below restores all three flags together.
    mark->ApplyDialogArgs({1, false});
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit End of Song");
    EXPECT_TRUE(mark->GetTreatAsPart());
    EXPECT_FALSE(mark->GetTreatAsEnd());
    EXPECT_FALSE(mark->GetJustify());

    song->Undo();
    EXPECT_FALSE(mark->GetTreatAsPart());
    EXPECT_TRUE(mark->GetTreatAsEnd());
    EXPECT_TRUE(mark->GetJustify());
}

TEST_F(JumpTest, AChoiceOutsideTheThreeClearsEveryEndFlag)
{
    const auto mark = Add<EndOfSong>(1920);
    // 7 matches none of the choices 0, 1 and 2, so no end flag is set, and the one the mark
    // started with is cleared too.
    mark->ApplyDialogArgs({7, true});
    EXPECT_FALSE(mark->GetIgnore() || mark->GetTreatAsPart() || mark->GetTreatAsEnd());
}

TEST_F(JumpTest, TheSongEndsAtTheLastMarkThatEndsTheSong)
{
    // With no end-of-song mark in the list the answer is -1, which cannot be mistaken for a mark
    // at tick 0.
    EXPECT_EQ(FindEndOfSongTick(song->GetGlobalList()), -1);
    Add<EndOfSong>(1920);
    const auto later = Add<EndOfSong>(3840);
    // This mark lies later than both ends, but a repeat end does not end the song, so the answer
    // stays 3840.
    Add<RepeatEnd>(5760);
    EXPECT_EQ(FindEndOfSongTick(song->GetGlobalList()), 3840);
    EXPECT_EQ(song->GetSongEnd(), 3840);

    // Once the later mark is ignored it drops out of the search, and the answer falls back to the
    // earlier mark at 1920.
    later->SetTreatAsEnd(false);
    later->SetIgnore(true);
    EXPECT_EQ(FindEndOfSongTick(song->GetGlobalList()), 1920);
}

} // namespace
} // namespace qs::test
