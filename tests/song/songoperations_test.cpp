/*
 * Tests a song's undo steps and its selection commands. StartNewOperation opens a step, the
 * changes that follow are recorded in it, and Undo and Redo replay the recorded changes step by
 * step, so a test has to open a step before the change it wants to take back. The selection tests
 * fill the select list through the song or directly, then check its contents or the marks set on
 * tracks and staves from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscore/song/iselectlist.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

using SongOperations = SongFixture;

TEST_F(SongOperations, OpeningAnOperationMarksTheUndoListAndForgetsRedo)
{
    std::vector<std::string> captions;
    auto connection =
        notifier.ConnectKey("StartNewOperation", false, [&](std::string caption) { captions.push_back(caption); });
    song->StartNewOperation("Add Note", 1);
    song->StartNewOperation("Shift", 1);
    EXPECT_EQ(UndoCount(), 2); // an empty operation needs no closing marker
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Shift");

    // This call empties both lists and leaves no operation open, yet listeners are still told,
    // with an empty caption.
    song->StartNewOperation("", 2);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
    EXPECT_TRUE(undoManager.GetUndo().IsRedoListEmpty());
    EXPECT_FALSE(undoManager.InOperation());
    // The listener holds a reference to captions, a local that goes before the fixture's notifier
    // does, so it is disconnected here.
    connection.disconnect();
    EXPECT_EQ(captions, (std::vector<std::string>{"Add Note", "Shift", ""}));
}

TEST_F(SongOperations, UndoAndRedoReplayAnAdditionAndAChange)
{
    auto object = Object(0);
    song->StartNewOperation("Add", 1);
    song->AddToList(object);
    song->StartNewOperation("Change", 1);
    object->SetValue(5);

    // Steps are undone newest first: the value goes back to 0 while the object is still in the
    // song, and the second Undo removes the object.
    song->Undo();
    EXPECT_EQ(object->GetValue(), 0);
    song->Undo();
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_TRUE(undoManager.IsEnabled());
    EXPECT_FALSE(undoManager.GetFlag());

    song->Redo();
    // The object comes back under the id it had, as the same instance.
    EXPECT_EQ(song->GetObjectById(object->GetId()), object);
    song->Redo();
    EXPECT_EQ(object->GetValue(), 5);
}

TEST_F(SongOperations, RedoOfAnOperationThatChangedNothingDoesNothing)
{
    song->StartNewOperation("Nothing", 1);
    song->StartNewOperation("Again", 1);
    song->Undo();
    const int redoCount = undoManager.GetUndo().GetRedoCount();
    ASSERT_EQ(redoCount, 2);
    // The redo list has two entries but no recorded change, so Redo has to leave both where they
    // are.
    song->Redo();
    EXPECT_EQ(undoManager.GetUndo().GetRedoCount(), redoCount);
}

TEST_F(SongOperations, SelectAllTakesEveryKeyedListInOrder)
{
    song->SelectAll();
    EXPECT_EQ(song->SelectListSize(), 0);

    auto late = Object(960);
    auto early = Object(0);
    // The later object is added first, so the order of the selection shows that it follows the
    // ticks and not the order of adding.
    song->AddToList(late);
    song->AddToList(early);
    song->SelectAll();
    const auto& selected = song->GetSelectList().GetObjects();
    ASSERT_EQ(selected.size(), 2U);
    EXPECT_EQ(selected[0].get(), static_cast<ISelectable*>(early.get()));
    EXPECT_EQ(selected[1].get(), static_cast<ISelectable*>(late.get()));

    song->DeselectAll();
    EXPECT_EQ(song->SelectListSize(), 0);
}

TEST_F(SongOperations, SelectStaveTakesOnlyTheObjectsOfThatStave)
{
    auto treble = AddStave("Treble", 0);
    auto bass = AddStave("Bass", 1);
    auto onTreble = Object(0, 30, treble);
    song->AddToList(onTreble);
    // Same tick and same pitch as the other object, so only the stave can tell them apart.
    song->AddToList(Object(0, 30, bass));

    song->SelectStave(treble);
    ASSERT_EQ(song->SelectListSize(), 1);
    EXPECT_TRUE(song->GetSelectList().IsSelected(static_cast<const ISelectable*>(onTreble.get())));
    song->DeselectStave(treble);
    EXPECT_EQ(song->SelectListSize(), 0);
}

TEST_F(SongOperations, MarksFollowTheSelection)
{
    auto stave = AddStave("Treble", 0);
    auto piano = AddTrack("Piano");
    auto strings = AddTrack("Strings");
    auto object = Object(0, 30, stave, piano);
    song->AddToList(object);
    // Shares the stave with the selected object but is not selected itself, so its track must stay
    // unmarked.
    song->AddToList(Object(0, 30, stave, strings));
    song->GetSelectList().AddObject(object);

    song->MarkTracksOfSelection();
    song->MarkStavesOfSelection();
    EXPECT_TRUE(piano->GetSaveFlag());
    EXPECT_FALSE(strings->GetSaveFlag());
    EXPECT_EQ(stave->GetSelectionMark(), 1);

    song->UnmarkTracksOfSelection();
    EXPECT_FALSE(piano->GetSaveFlag());
    // Sets the track's flag again, so that ClearSelectionMarks has both a track flag and the
    // earlier stave mark to clear.
    song->MarkTracksOfSelection();
    song->ClearSelectionMarks();
    EXPECT_FALSE(piano->GetSaveFlag());
    EXPECT_EQ(stave->GetSelectionMark(), 0);
}

} // namespace
} // namespace qs::test
