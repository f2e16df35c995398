/*
 * Checks how score objects record their changes for undo, stay filed under a key that depends on
 * their own values, and behave when selected, cleared or left without a song. The fixture counts
 * the notifications sent while objects are edited and can search the undo records and the note
 * list for one object. The central rule is one saved copy per object and operation, taken at the
 * first real change, and none for an object that is new in that operation or not in the song.
 * Tests open an operation with StartNewOperation, edit, and then undo and redo to see values and
 * filing return together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "common/signaltype.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::TestScoreObject;

// A song with score objects for the tests, filed as a user's edits would file them.
class ScoreObjectInSong : public ::testing::Test, public test::SongKit {
protected:
    // The handlers capture this and write to the counters. The scoped connections are declared
    // after the counters and are members of the derived class, so they disconnect before the
    // counters and the notifier in the base are destroyed.
    ScoreObjectInSong()
    {
        ShowSong();
        m_repaint = notifier.ConnectSignal(SignalType::Repaint, [this] { ++repaints; });
        m_actions = notifier.ConnectPersistable([this](ActionType action, const IPersistable*) {
            if (action == ActionType::Refresh) ++refreshes;
            if (action == ActionType::Deselected) ++deselections;
        });
    }

    // Files an object with no track and no stave. Call it before opening an operation when copies
    // are to be counted, since an object filed within the operation saves none there.
    std::shared_ptr<TestScoreObject> File(Tick tick = 0, NotePitch pitch = 30)
    {
        auto object = MakeObject({tick, pitch, 240, {}, {}});
        song->AddToList(object);
        return object;
    }

    // Counts the saved copies of one object over the whole undo list, not just the latest
    // operation. Objects are matched by id, because a record may hold a copy at another address.
    int ChangedRecordsOf(const IPersistable& object) const
    {
        int count = 0;
        const auto& records = undoManager.GetUndo().GetUndoRecords();
        for (std::size_t i = 0; i < records.Size(); ++i) {
            const auto& record = records.At(i);
            if (record.GetKind() == UndoObjectKind::Changed && record.GetObject()->GetId() == object.GetId()) ++count;
        }
        return count;
    }

    bool FiledUnderItsKey(const std::shared_ptr<TestScoreObject>& object) const
    {
        // Searches only under the key the object has now. One whose tick or pitch changed without
        // being refiled would still sit in the list under its old key and is reported as missing
        // here.
        const auto [first, last] = song->GetNoteList().equal_range(object->GetKey());
        for (auto it = first; it != last; ++it) {
            // Both sides are compared as pointers to the same base, since an object with several
            // bases can have a different address for each.
            if (it->second.get() == static_cast<const IPersistable*>(object.get())) return true;
        }
        return false;
    }

    int repaints{0};
    int refreshes{0};
    int deselections{0};

private:
    boost::signals2::scoped_connection m_repaint;
    boost::signals2::scoped_connection m_actions;
};

// One way of editing an object and the number of copies it should leave. The steps take the base
// fixture because the class that runs them is defined only afterwards.
struct RecordingCase {
    std::string name;
    std::function<void(ScoreObjectInSong&, TestScoreObject&)> steps;
    int changedRecords;
};

// Gives the steps named calls for opening an operation, switching recording off and moving to the
// next operation. The steps cast their fixture argument down to this class, which holds because
// the test below passes itself.
class OneCopyPerOperation : public ScoreObjectInSong, public ::testing::WithParamInterface<RecordingCase> {
public:
    void Open(const char* caption) { song->StartNewOperation(caption, 1); }
    void Disable() { undoManager.Enable(false); }
    void NewOperation() { song->NextOperation(); }
};

TEST_P(OneCopyPerOperation, CountsTheChangedRecords)
{
    // Filed before the steps open an operation, so the object counts as an old one and its first
    // change must save a copy.
    auto object = File();
    GetParam().steps(*this, *object);
    EXPECT_EQ(ChangedRecordsOf(*object), GetParam().changedRecords);
}

// Two setters in one operation share a copy, and a second operation needs its own, whether opened
// by caption or by NextOperation. Setting the value 0 and tick 0 that the object already has is no
// change and saves nothing.
INSTANTIATE_TEST_SUITE_P(Rules, OneCopyPerOperation,
                         ::testing::Values(RecordingCase{"TwoChangesInOneOperation",
                                                         [](auto& t, TestScoreObject& o) {
                                                             static_cast<OneCopyPerOperation&>(t).Open("Edit");
                                                             o.SetValue(1);
                                                             o.SetTick(480);
                                                         },
                                                         1},
                                           RecordingCase{"ChangesInTwoOperations",
                                                         [](auto& t, TestScoreObject& o) {
                                                             static_cast<OneCopyPerOperation&>(t).Open("Edit");
                                                             o.SetValue(1);
                                                             static_cast<OneCopyPerOperation&>(t).Open("Again");
                                                             o.SetValue(2);
                                                         },
                                                         2},
                                           RecordingCase{"NoChangeNoCopy",
                                                         [](auto& t, TestScoreObject& o) {
                                                             static_cast<OneCopyPerOperation&>(t).Open("Edit");
                                                             o.SetValue(0);
                                                             o.SetTick(0);
                                                         },
                                                         0},
                                           RecordingCase{"NothingWhileRecordingIsOff",
                                                         [](auto& t, TestScoreObject& o) {
                                                             static_cast<OneCopyPerOperation&>(t).Open("Edit");
                                                             static_cast<OneCopyPerOperation&>(t).Disable();
                                                             o.SetValue(1);
                                                         },
                                                         0},
                                           RecordingCase{"NextOperationCountsAsNew",
                                                         [](auto& t, TestScoreObject& o) {
                                                             static_cast<OneCopyPerOperation&>(t).Open("Edit");
                                                             o.SetValue(1);
                                                             static_cast<OneCopyPerOperation&>(t).NewOperation();
                                                             o.SetValue(2);
                                                         },
                                                         2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScoreObjectInSong, AnObjectOutsideTheSongSavesNoCopy)
{
    auto loose = MakeObject();
    song->StartNewOperation("Edit", 1);
    loose->SetValue(3);
    loose->SetTick(960);
    EXPECT_EQ(loose->GetTick(), 960);
    // The single entry is the operation itself; the two changes add none. They still send a
    // refresh each, as the next line shows.
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), 1);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ScoreObjectInSong, UndoRestoresAndTheNextChangeRecordsAgain)
{
    auto object = File();
    song->StartNewOperation("Edit", 1);
    object->SetValue(5);
    song->Undo();
    EXPECT_EQ(object->GetValue(), 0);
    // The object's operation stamp is one behind the manager's sequence, so it no longer passes
    // for already copied and its next change will save a copy.
    EXPECT_EQ(object->GetLastOpCount(), undoManager.GetSequence() - 1);
    song->Redo();
    EXPECT_EQ(object->GetValue(), 5);
    song->StartNewOperation("Edit again", 1);
    object->SetValue(6);
    // One from the redone operation, one from the new one.
    EXPECT_EQ(ChangedRecordsOf(*object), 2);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit again");
}

// Undoing the operation takes a new object out whatever it holds, so its
// changes there need no copy. An object filed before keeps its copy even
// when it is taken out and filed again, and the new one copies again in the
// next operation.
TEST_F(ScoreObjectInSong, AnObjectFiledNewInAnOperationSavesNoCopyThere)
{
    auto old = File(0, 30);
    song->StartNewOperation("Edit", 1);
    auto fresh = File(240, 32);
    fresh->SetValue(4);
    fresh->SetTick(480);
    // Taking the old object out and filing it again must not make it look new: it was in the song
    // before the operation, so undo needs its earlier value.
    song->DetachFromList(old, ShouldDelete::Yes);
    song->AddToList(old);
    old->SetValue(7);
    EXPECT_EQ(ChangedRecordsOf(*fresh), 0);
    EXPECT_EQ(ChangedRecordsOf(*old), 1);

    song->Undo();
    EXPECT_FALSE(FiledUnderItsKey(fresh));
    EXPECT_TRUE(FiledUnderItsKey(old));
    EXPECT_EQ(old->GetValue(), 0);
    song->Redo();
    EXPECT_TRUE(FiledUnderItsKey(fresh));
    // No copy of these changes was saved, so the redone object has to come back with the tick and
    // value it held when it was undone.
    EXPECT_EQ(fresh->GetTick(), 480);
    EXPECT_EQ(fresh->GetValue(), 4);
    EXPECT_EQ(old->GetValue(), 7);

    song->StartNewOperation("Again", 1);
    // The exemption ends with the operation that filed the object. Undoing this one leaves it in
    // the song, so its value 4 has to be saved.
    fresh->SetValue(5);
    EXPECT_EQ(ChangedRecordsOf(*fresh), 1);
}

TEST_F(ScoreObjectInSong, MovingAndUndoingKeepTheObjectUnderItsKey)
{
    auto object = File(0, 30);
    song->StartNewOperation("Move", 1);
    // Cleared here so that refreshes from filing and from opening the operation do not count; the
    // move must send exactly one, although it also refiles the object.
    refreshes = 0;
    object->SetTick(480);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(FiledUnderItsKey(object));
    object->SetPitch(33);
    EXPECT_TRUE(FiledUnderItsKey(object));
    EXPECT_EQ(ChangedRecordsOf(*object), 1);
    song->Undo();
    EXPECT_EQ(object->GetTick(), 0);
    EXPECT_EQ(object->GetPitch(), 30);
    EXPECT_TRUE(FiledUnderItsKey(object));
    // A size of one shows that no second entry was left behind under the key used before the undo.
    EXPECT_EQ(song->GetNoteList().size(), 1u);
    song->Redo();
    // The key is built from tick and pitch: 480 * 200 + 33 + 300 = 96333. Changing either
    // therefore means filing the object anew.
    EXPECT_EQ(object->GetKey(), 480u * 200 + 33 + 300);
    EXPECT_TRUE(FiledUnderItsKey(object));
}

TEST_F(ScoreObjectInSong, ClearingSelectedObjectsDeletesEveryOne)
{
    std::vector<std::shared_ptr<TestScoreObject>> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(File(i * 240));
    auto& selection = song->GetSelectList();
    for (const auto& object : objects) selection.AddObject(object);
    song->StartNewOperation("Clear", 1);
    deselections = 0;
    // Deleting an object also takes it out of the selection being cleared, so a loop that loses
    // its place would skip some. Five deselections and an empty note list show that each was
    // handled once.
    selection.ClearObjects();
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(deselections, 5);
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_EQ(repaints, 0);
}

TEST_F(ScoreObjectInSong, ClearingAStaveAttributeLaysThePageOutAgain)
{
    auto plain = File(0);
    auto attribute = File(240);
    // The one difference from the plain object: clearing a stave attribute affects the layout, so
    // it must ask for a repaint and mark the display list for rebuilding. The plain object alone
    // causes no repaint, as the previous test shows.
    attribute->SetStaveAttribute(true);
    song->GetSelectList().AddObject(plain);
    song->GetSelectList().AddObject(attribute);
    repaints = 0;
    song->GetSelectList().ClearObjects();
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_EQ(repaints, 1);
    ASSERT_NE(DisplayListOf(context), nullptr);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild());
}

// An object's tick and pitch, whether the filter asks for a track the object is not on, and
// whether it should end up selected. A value of -1 means the object has no tick or no pitch.
struct FilterCase {
    std::string name;
    Tick tick;
    NotePitch pitch;
    bool otherTrack;
    bool selected;
};

class SelectByFilter : public ScoreObjectInSong, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SelectByFilter, SelectsWhatPassesAndWhatHasNoPosition)
{
    const auto& c = GetParam();
    auto object = File(c.tick, c.pitch);
    // Ticks 0 to 960 and pitches 20 to 40, both ends included, with null pointers that leave stave
    // and track open.
    SelectFilter filter{0, 960, 20, 40, nullptr, nullptr, 0, 0xFFFE};
    if (c.otherTrack) {
        filter.track = MakeTrack({.name = "Other"});
    }
    object->SelectSpecial(filter);
    EXPECT_EQ(song->GetSelectList().IsSelected(object.get()), c.selected);
}

// A missing pitch skips only the pitch test, so the tick must still fit. A missing tick skips the
// rest as well: the last case is selected despite pitch 90 and the wrong track.
INSTANTIATE_TEST_SUITE_P(Filters, SelectByFilter,
                         ::testing::Values(FilterCase{"Inside", 480, 30, false, true},
                                           FilterCase{"BoundsIncluded", 960, 40, false, true},
                                           FilterCase{"TickOutside", 961, 30, false, false},
                                           FilterCase{"PitchOutside", 480, 41, false, false},
                                           FilterCase{"NoPitchPasses", 480, -1, false, true},
                                           FilterCase{"OtherTrack", 480, 30, true, false},
                                           FilterCase{"NoTickAlwaysPasses", -1, 90, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScoreObjectInSong, MidiPitchFollowsTheAccidentalAndNeedsTheSong)
{
    auto object = File(0, 30);
    const MidiPitch plain = object->GetMidiPitch();
    object->SetPitchAndAccidental({30, SharpOrFlat::Sharp});
    EXPECT_EQ(object->GetMidiPitch(), plain + 1);
    // Seven staff steps above 30 is the same note an octave higher, hence 12 semitones. Passing
    // None also clears the sharp set before, which would otherwise make it 13.
    object->SetPitchAndAccidental({37, SharpOrFlat::None});
    EXPECT_EQ(object->GetMidiPitch(), plain + 12);
    // Both the context's hold on the song and the fixture's own are let go. Without a song the
    // pitch cannot be worked out and the answer is 0.
    CurrentSongOf(context).SetSong(nullptr);
    song.reset();
    EXPECT_EQ(object->GetMidiPitch(), 0);
}

// Objects outlive a song through undo records and copies; they must not reach for it then.
TEST_F(ScoreObjectInSong, ObjectsOutliveTheirSongQuietly)
{
    auto object = File();
    CurrentSongOf(context).SetSong(nullptr);
    song.reset();
    object->SetValue(2);
    object->SetTick(480);
    // A tick change is dropped once the song is gone, while a plain value is still stored. This
    // differs from an object that was never filed while a song is current, which does take a new
    // tick.
    EXPECT_EQ(object->GetTick(), 0);
    EXPECT_EQ(object->GetValue(), 2);
}

} // namespace
} // namespace qs
