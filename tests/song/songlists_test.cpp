#include <gtest/gtest.h>

#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/messagetype.h"
#include "qscleancore/inotifier.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/song/iundo.h"
#include "qscore/song/listutils.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/logcapture.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

using SongLists = SongFixture;

std::vector<const IPersistable*> NoteListObjects(const Song& song)
{
    std::vector<const IPersistable*> objects;
    for (const auto& [key, object] : song.GetNoteList()) {
        objects.push_back(object.get());
    }
    return objects;
}

TEST_F(SongLists, EqualKeysKeepBothInOrderAndDetachTakesTheVeryObject)
{
    song->StartNewOperation("Add", 1);
    auto first = Object(480, 30);
    auto second = Object(480, 30);
    song->AddToList(first);
    song->AddToList(second);
    EXPECT_EQ(NoteListObjects(*song), (std::vector<const IPersistable*>{first.get(), second.get()}));
    EXPECT_GT(second->GetId(), first->GetId());

    song->DetachFromList(second, ShouldDelete::Yes);
    EXPECT_EQ(NoteListObjects(*song), std::vector<const IPersistable*>{first.get()});
    const std::vector<SongFixture::Announcement> expected{
        {ActionType::Added, first.get()}, {ActionType::Added, second.get()}, {ActionType::Deleted, second.get()}};
    EXPECT_EQ(announced, expected);
    // The opening marker, two additions and one removal.
    EXPECT_EQ(UndoCount(), 4);
}

TEST_F(SongLists, AnObjectKeepsItsIdWhenFiledAgain)
{
    auto object = Object(0);
    object->SetId(4711);
    song->AddToList(object);
    EXPECT_EQ(object->GetId(), 4711);
    EXPECT_EQ(song->GetObjectById(4711), object);
}

TEST_F(SongLists, LookingUpAnIdIsADebugRecord)
{
    LogCapture log;
    EXPECT_EQ(song->GetObjectById(987654), nullptr);
    std::vector<std::pair<logger::severity_level, std::string>> records;
    for (const auto& record : log.Records()) records.emplace_back(record.severity, record.message);
    const std::vector<std::pair<logger::severity_level, std::string>> expected{
        {logger::debug, "looking for object with id 987654"}, {logger::debug, "object not found"}};
    EXPECT_EQ(records, expected);
}

TEST_F(SongLists, GlobalMarkAtTheSameTickTakesOverTheOldOne)
{
    auto old = MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 3, 4, false);
    song->AddToList(old);
    const int oldId = old->GetId();
    announced.clear();

    auto replacement = MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 6, 8, false);
    song->AddToList(replacement);
    ASSERT_EQ(song->GetGlobalList().size(), 1U);
    EXPECT_EQ(song->GetGlobalList().begin()->second, old);
    EXPECT_EQ(old->GetNumerator(), 6);
    EXPECT_EQ(old->GetId(), oldId);
    EXPECT_EQ(replacement->GetId(), oldId);
    for (const auto& [action, object] : announced) {
        EXPECT_NE(action, ActionType::Added);
    }

    // Asked not to replace, the song keeps both.
    song->AddToList(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 2, 2, false), ShouldDelete::No);
    EXPECT_EQ(song->GetGlobalList().size(), 2U);
}

TEST_F(SongLists, AReplacingObjectFindsItsKindAtItsTickWhateverThePitches)
{
    // One under the new object's own key comes first, else the first of its
    // tick in list order. Keys of far pitches and of neighbouring ticks, and
    // an object refiled at another tick, do not mislead the search.
    ObjectList list;
    auto low = Object(480, 5);
    auto high = Object(480, 50);
    auto neighbour = Object(481, -300); // its key lies below those of tick 480
    auto far = Object(960, 100000);
    auto moving = Object(1200, 0);
    for (const auto& object : {low, high, neighbour, far, moving}) {
        bl::ListUtils::Add(list, object, ShouldDelete::No);
    }
    ASSERT_EQ(list.begin()->second, neighbour);
    EXPECT_EQ(bl::ListUtils::FindMatching(list, *Object(1200, 9))->second, moving);
    moving->SetTick(1440);
    list.erase(list.FindObject(moving.get()));
    list.insert(moving->GetKey(), moving);

    struct Case {
        Tick tick;
        NotePitch pitch;
        std::shared_ptr<TestScoreObject> replaced; // null: filed as a new entry
    };
    const std::vector<Case> cases{{480, 50, high}, {480, 5, low},     {480, 70, low},     {481, 0, neighbour},
                                  {960, -20, far}, {482, 0, nullptr}, {1200, 0, nullptr}, {1440, 7, moving}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick << " pitch " << c.pitch);
        const auto size = list.size();
        auto added = Object(c.tick, c.pitch);
        bl::ListUtils::Add(list, added, ShouldDelete::Yes);
        if (c.replaced) {
            EXPECT_EQ(added->GetId(), c.replaced->GetId());
            EXPECT_EQ(c.replaced->GetPitch(), c.pitch);
            EXPECT_EQ(list.size(), size);
        } else {
            EXPECT_NE(list.FindObject(added.get()), list.end());
            EXPECT_EQ(list.size(), size + 1);
        }
    }
}

TEST_F(SongLists, AReplacingSignTakesTheOneOnItsOwnStaveAlsoOneMovedThereSinceItWasFiled)
{
    // Every stave has its clef at the first tick; a clef filed there replaces
    // its own stave's only, and a clef moved onto a stave while filed is that
    // stave's from then on. The scale tells the clefs apart.
    song->StartNewOperation("Add", 1);
    const auto first = AddStave("first");
    const auto second = AddStave("second");
    const auto third = AddStave("third");
    const auto moved = AddClef(first, 0, ClefType::Treble, 100);
    const auto kept = AddClef(second, 0, ClefType::Treble, 110);
    const auto& list = song->GetKeySigList();
    const auto filed = list.size();

    AddClef(second, 0, ClefType::Bass, 120);
    EXPECT_EQ(kept->GetScalePercent(), 120);
    EXPECT_EQ(moved->GetScalePercent(), 100);

    moved->SetStave(third);
    AddClef(third, 0, ClefType::Alto, 130);
    EXPECT_EQ(moved->GetScalePercent(), 130);
    EXPECT_EQ(list.size(), filed);

    const auto fresh = AddClef(first, 0, ClefType::Tenor, 140);
    EXPECT_EQ(list.size(), filed + 1);
    EXPECT_EQ(FindClefOnStave(list, *first), fresh);
    EXPECT_EQ(FindClefOnStave(list, *third), moved);
}

TEST_F(SongLists, SignaturesAndTemposThatCannotBeUsedAreNeverFiled)
{
    song->AddToList(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 3, 0, false));
    song->AddToList(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 240, 3, 6, false), ShouldDelete::No);
    song->AddToList(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 480, 0, 4, false));
    song->AddToList(MakeTempo(ScoreServices{song, &notifier, &undoManager}, 720, 0));
    song->AddToList(MakeTempo(ScoreServices{song, &notifier, &undoManager}, 960, -60));
    EXPECT_TRUE(song->GetGlobalList().empty());
    EXPECT_TRUE(announced.empty());

    song->AddToList(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 7, 8, false));
    song->AddToList(MakeTempo(ScoreServices{song, &notifier, &undoManager}, 0, 90));
    EXPECT_EQ(song->GetGlobalList().size(), 2U);
}

TEST_F(SongLists, DetachFindsAnObjectWhoseKeyChangedSinceItWasFiled)
{
    auto object = Object(480, 30);
    song->AddToList(object);
    object->SetTick(960);
    song->DetachFromList(object, ShouldDelete::Yes);
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_EQ(song->GetObjectById(object->GetId()), nullptr);
}

TEST_F(SongLists, IsInSongAnswersForTheVeryObjectNotForItsKey)
{
    auto filed = Object(480, 30);
    song->AddToList(filed);
    auto fresh = Object(480, 30);
    EXPECT_FALSE(song->IsInSong(fresh));
    EXPECT_FALSE(song->IsInSong(Object(480, 31)));

    // Editing an object that was never filed leaves it out of the song, even
    // where a filed one shares its tick and pitch.
    fresh->SetTick(960);
    EXPECT_EQ(NoteListObjects(*song), std::vector<const IPersistable*>{filed.get()});
    EXPECT_EQ(fresh->GetId(), 0);

    // A filed object stays in the song when its key changes.
    filed->SetTick(720);
    EXPECT_TRUE(song->IsInSong(filed));
    EXPECT_EQ(NoteListObjects(*song), std::vector<const IPersistable*>{filed.get()});
}

// A drop files each moved note again: the very entry moves to its new key,
// and as the object stays in the song nothing is announced or recorded and
// the selection keeps it.
TEST_F(SongLists, RefilingMovesTheVeryEntryToItsNewKeyQuietly)
{
    auto moved = Object(480, 30);
    auto twin = Object(960, 30);
    auto later = Object(1440, 30);
    for (const auto& object : {moved, twin, later}) song->AddToList(object);
    song->GetSelectList().AddObject(moved);
    announced.clear();
    const int undoBefore = UndoCount();

    // The key changes behind the list's back, as a drop changes it.
    moved->MoveIntoSong(song, 960, nullptr, nullptr);
    ASSERT_TRUE(song->Refile(moved));
    EXPECT_EQ(NoteListObjects(*song), (std::vector<const IPersistable*>{twin.get(), moved.get(), later.get()}))
        << "after the entry already under its new key";
    EXPECT_EQ(song->GetNoteList().FindObject(moved.get())->first, moved->GetKey());
    EXPECT_EQ(song->GetObjectById(moved->GetId()), moved);
    EXPECT_TRUE(song->GetSelectList().IsSelected(moved.get()));
    EXPECT_EQ(song->GetSelectList().GetCount(), 1);
    EXPECT_EQ(UndoCount(), undoBefore);

    EXPECT_TRUE(song->Refile(later)) << "an unchanged key leaves the entry where it is";
    EXPECT_EQ(NoteListObjects(*song).back(), later.get());
    for (const auto& [action, object] : announced) EXPECT_NE(object, later.get());

    // Only the note and extras lists are refiled so; an object no list holds is not.
    EXPECT_FALSE(song->Refile(Object(480)));
    EXPECT_FALSE(song->Refile(nullptr));
    auto signature = MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 3, 4, false);
    song->AddToList(signature);
    EXPECT_FALSE(song->Refile(signature));
}

TEST_F(SongLists, WithRecordingOffDetachingRecordsNothing)
{
    auto object = Object(0);
    song->AddToList(object);
    const int before = UndoCount();
    undoManager.Enable(false);
    song->DetachFromList(object, ShouldDelete::Yes);
    undoManager.Enable(true);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_TRUE(song->GetNoteList().empty());
}

// Filing a marker places only it, and taking one out clears only it: the
// other kinds keep their place.
TEST_F(SongLists, FilingAMarkerPlacesOnlyIt)
{
    SongMarkers& markers = song->GetMarkers();
    const auto placed = [&markers] {
        return std::vector<bool>{markers.IsPlaced(PlayMarkerKind::PlayFrom), markers.IsPlaced(PlayMarkerKind::PlayTo),
                                 markers.IsPlaced(PlayMarkerKind::RecordFrom),
                                 markers.IsPlaced(PlayMarkerKind::RecordTo)};
    };
    auto playFrom = markers.GetMarker(PlayMarkerKind::PlayFrom);
    auto playTo = markers.GetMarker(PlayMarkerKind::PlayTo);
    auto recordFrom = markers.GetMarker(PlayMarkerKind::RecordFrom);
    song->AddToList(recordFrom);
    EXPECT_EQ(placed(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(song->IsInSong(playTo));

    song->AddToList(playFrom);
    song->AddToList(playTo);
    EXPECT_EQ(placed(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(song->IsInSong(playTo));

    song->DetachFromList(playTo, ShouldDelete::Yes);
    EXPECT_EQ(placed(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(JsonProperties::Of(*song).at("playFrom"), "-1"); // placed, but still at tick -1
    EXPECT_EQ(song->GetObjectById(playTo->GetId()), playTo);

    // A marker of another song is not one of ours.
    auto other = MakeSong();
    song->AddToList(other->GetMarkers().GetMarker(PlayMarkerKind::RecordTo));
    EXPECT_EQ(placed(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(SongLists, StavesAreOrderedAndFoundByNameWithoutRegardToCase)
{
    auto treble = AddStave("Treble", 0);
    auto bass = AddStave("Bass", 1);
    auto piano = AddStave("Piano", -1);
    ASSERT_EQ(song->GetStaves().size(), 3U);
    EXPECT_EQ(song->GetStaves()[0], piano);
    EXPECT_EQ(song->GetStaves()[2], bass);
    EXPECT_EQ(treble->GetNumber(), 1);
    EXPECT_EQ(bass->GetNumber(), 2);
    EXPECT_EQ(song->GetObjectById(treble->GetId()), treble);

    // A stave is in the song by identity: a namesake is not, and detaching it
    // changes nothing and leaves nothing to undo.
    EXPECT_TRUE(song->IsInSong(bass));
    auto namesake = MakeStave("Bass", 5);
    EXPECT_FALSE(song->IsInSong(namesake));
    song->StartNewOperation("Delete Stave", 1);
    const int undoCount = UndoCount();
    song->DetachFromList(namesake, ShouldDelete::Yes);
    EXPECT_EQ(song->GetStaves().size(), 3U);
    EXPECT_EQ(UndoCount(), undoCount);

    song->DetachFromList(bass, ShouldDelete::Yes);
    EXPECT_EQ(song->GetStaves().size(), 2U);
    EXPECT_FALSE(song->IsInSong(bass));
}

// A score object that asks for the text list.
struct TextObject final : TestScoreObject {
    using TestScoreObject::TestScoreObject;
    int GetListType() const override { return 5; }
};

TEST_F(SongLists, TextsAreFiledInOrderAndDetachedById)
{
    auto first = Make<TextObject>(TestScoreObject::Place{});
    auto second = Make<TextObject>(TestScoreObject::Place{});
    song->AddToList(first);
    song->AddToList(second);
    ASSERT_EQ(song->GetTextList().size(), 2U);
    EXPECT_EQ(song->GetObjectById(second->GetId()), second);
    song->DetachFromList(first, ShouldDelete::Yes);
    ASSERT_EQ(song->GetTextList().size(), 1U);
    EXPECT_EQ(song->GetTextList().front(), second);
}

// Filed as a step of its own, an object is one undoable step under the
// caption, over as the filing returns. One that a list takes as itself is
// announced once its step has ended, and that one notice is all that is
// told: the step's ticks wait for its listener, once. A filing that gives its
// data to another of its kind, or goes to a list of another sort, is told as
// any other step.
TEST_F(SongLists, AnObjectFiledAsAStepOfItsOwnIsToldOnceItsStepHasEnded)
{
    IUndo& undo = undoManager.GetUndo();
    int told = 0;
    auto telling = notifier.ConnectTickRange(MessageType::UndoStepEnded, [&told](const TickRange&) { ++told; });
    std::vector<bool> openAtNotice;
    auto watching = notifier.ConnectPersistable(
        [&](ActionType, const IPersistable*) { openAtNotice.push_back(undo.IsStepOpen()); });
    const auto note = Object(480, 30);
    song->FileAsStep(note, "Add Note");
    EXPECT_TRUE(song->IsInSong(note));
    EXPECT_EQ(announced, (std::vector<Announcement>{{ActionType::Added, note.get()}}));
    EXPECT_EQ(openAtNotice, std::vector<bool>{false});
    EXPECT_EQ(told, 0);
    const auto ticks = undo.TakeUntoldStep();
    ASSERT_TRUE(ticks.has_value());
    EXPECT_EQ(ticks->first, 480);
    EXPECT_FALSE(undo.TakeUntoldStep().has_value()) << "taken once";
    EXPECT_EQ(undo.GetUndoCaption(), "Add Note");
    song->Undo();
    EXPECT_FALSE(song->IsInSong(note));

    const ScoreServices services{song, &notifier, &undoManager};
    song->AddToList(MakeTimeSig(services, 0, 3, 4, false));
    struct Case {
        const char* name;
        std::shared_ptr<const IPersistable> object;
    };
    for (const Case& filing : {Case{"taking over a sign of its kind", MakeTimeSig(services, 0, 6, 8, false)},
                               Case{"in the text list", Make<TextObject>(TestScoreObject::Place{})}}) {
        SCOPED_TRACE(filing.name);
        told = 0;
        song->FileAsStep(filing.object, "Add Sign");
        EXPECT_FALSE(undo.IsStepOpen());
        EXPECT_EQ(undo.GetUndoCaption(), "Add Sign");
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(undo.TakeUntoldStep().has_value());
    }
}

TEST_F(SongLists, SettingTheCurrentTrackAnnouncesItsName)
{
    std::vector<std::string> names;
    auto connection = notifier.ConnectKey("CurrentTrack", false, [&](std::string name) { names.push_back(name); });
    auto track = AddTrack("Piano");
    song->SetCurrentTrack(track);
    song->SetCurrentTrack(track);
    song->SetCurrentTrack(nullptr);
    connection.disconnect();
    EXPECT_EQ(names, (std::vector<std::string>{"Piano", ""}));
}

} // namespace
} // namespace qs::test
