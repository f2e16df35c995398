/*
 * Checks the selection list: which objects it holds, in what order, and which changes it
 * announces. The fixture listens on the notifier and records each announcement, so a test can
 * compare the list's contents with what a listener was told. Single changes announce one object,
 * replacing or clearing announces once for the whole, and the silent calls announce nothing.
 * Several tests remove entries and then go on inserting or looking up, because a removal shifts
 * the entries behind it and each must still be found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscore/layout/stave.h"
#include "qscore/song/selectlist.h"
#include "qscore/song/simpleselectlist.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::TestScoreObject;

// One announcement as the page would see it: the action and the object's id (0 for none).
using Announcement = std::pair<ActionType, int>;

class SelectListTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        // Deleted is left out, so the record holds only what the selection itself is expected to
        // announce.
        m_connection = notifier.ConnectPersistable([this](ActionType action, const IPersistable* object) {
            if (action != ActionType::Deleted) announced.emplace_back(action, object ? object->GetId() : 0);
        });
    }

    std::shared_ptr<TestScoreObject> Object(int id, Tick tick = 0)
    {
        // The object belongs to no song and, with an empty last field, to no stave; tests tell
        // objects apart by the id set here.
        auto object = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{tick, 30, 0, {}, {}});
        object->SetId(id);
        return object;
    }

    static std::vector<int> Ids(const ISelectList& list)
    {
        std::vector<int> ids;
        // Each entry is dereferenced, so this must not be used on a list that may hold null.
        for (const auto& entry : list) ids.push_back(entry->GetId());
        return ids;
    }

    // Built with the notifier, unlike the working lists below, which get none and therefore cannot
    // announce.
    SelectList selection{{}, &notifier, &undoManager};
    std::vector<Announcement> announced;

private:
    // Declared last so that it is destroyed first: the connection is cut before the vector its
    // handler writes to is gone.
    boost::signals2::scoped_connection m_connection;
};

TEST_F(SelectListTest, AddsEachObjectOnceAndAnnouncesRealChangesOnly)
{
    auto a = Object(1);
    auto b = Object(2);
    selection.AddObject(a);
    // Adding a selected object again, removing one that was not selected and clearing an empty
    // list change nothing, so seven calls leave four announcements.
    selection.AddObject(a);
    selection.ToggleObject(b);
    selection.RemoveObject(Object(3));
    EXPECT_EQ(Ids(selection), (std::vector<int>{1, 2}));
    selection.ToggleObject(a);
    selection.RemoveObject(b.get());
    EXPECT_TRUE(selection.IsEmpty());
    selection.Clear();
    EXPECT_EQ(announced, (std::vector<Announcement>{{ActionType::Selected, 1},
                                                    {ActionType::Selected, 2},
                                                    {ActionType::Deselected, 1},
                                                    {ActionType::Deselected, 2}}));
}

TEST_F(SelectListTest, IdentityIsTheObjectNotItsId)
{
    auto a = Object(1);
    selection.AddObject(a);
    EXPECT_TRUE(selection.IsSelected(a));
    // A different object with the same id is not selected; the lookup goes by address.
    EXPECT_FALSE(selection.IsSelected(Object(1)));
    auto copy = std::dynamic_pointer_cast<TestScoreObject>(a->CloneForUndo());
    EXPECT_FALSE(selection.IsSelected(copy.get()));
}

TEST_F(SelectListTest, ReplacingAndClearingAnnounceOnceForTheWhole)
{
    selection.AddObject(Object(1));
    announced.clear();
    ISelectList::Objects replacement{Object(4), Object(5), Object(6)};
    // The argument is swapped, not just read: it comes back holding the former entries, here the
    // one with id 1.
    selection.SetObjects(replacement);
    ASSERT_EQ(replacement.size(), 1u);
    EXPECT_EQ(replacement.front()->GetId(), 1);
    EXPECT_EQ(Ids(selection), (std::vector<int>{4, 5, 6}));
    selection.Clear();
    EXPECT_TRUE(selection.IsEmpty());
    // Three new objects give one SelectionReplaced with no object, not a Selected for each.
    EXPECT_EQ(announced,
              (std::vector<Announcement>{{ActionType::SelectionReplaced, 0}, {ActionType::SelectionCleared, 0}}));
}

TEST_F(SelectListTest, DeletedObjectsLeaveTheSongsSelectionSilently)
{
    auto a = Object(1);
    auto b = Object(2);
    selection.AddObject(a);
    selection.AddObject(b);
    SimpleSelectList working({}, &undoManager, {a, b});
    announced.clear();
    // The removal reaches the selection, which drops the object, while the working list keeps both
    // entries and so keeps the object alive.
    a->NotifyRemoved();
    EXPECT_EQ(Ids(selection), (std::vector<int>{2}));
    EXPECT_EQ(Ids(working), (std::vector<int>{1, 2}));
    EXPECT_TRUE(announced.empty());
}

TEST_F(SelectListTest, CopiesAndWorkingListsAnnounceNothing)
{
    selection.AddObject(Object(1));
    auto copy = selection.Clone();
    SimpleSelectList working({}, &undoManager, {Object(2)});
    announced.clear();
    for (ISelectList* list : {copy.get(), static_cast<ISelectList*>(&working)}) {
        auto added = Object(7);
        list->AddObject(added);
        list->ToggleObject(added);
        // The first toggle takes the object out and the second puts it back, so that RemoveObject
        // has something to remove.
        list->ToggleObject(added);
        list->RemoveObject(added);
        ISelectList::Objects other{Object(8)};
        list->SetObjects(other);
        list->Clear();
        EXPECT_TRUE(list->IsEmpty());
    }
    EXPECT_TRUE(announced.empty());
    // The clone had its entries replaced and cleared, yet the selection still holds its own
    // object.
    EXPECT_EQ(selection.GetCount(), 1);
}

// Removing from the middle keeps the rest in the order they were selected,
// whatever is read or swapped out afterwards.
TEST_F(SelectListTest, RemovalsKeepTheOrderOfTheRest)
{
    std::vector<std::shared_ptr<TestScoreObject>> objects;
    for (int id = 1; id <= 5; ++id) {
        objects.push_back(Object(id));
        selection.AddObject(objects.back());
    }
    // Starting from 1 2 3 4 5, this leaves 1 3 4 5; the notice of removal drops 4, the toggle
    // drops 1, and adding 2 again puts it at the end, giving 3 5 2.
    selection.RemoveObject(objects[1].get());
    objects[3]->NotifyRemoved();
    selection.ToggleObject(objects[0]);
    selection.AddObject(objects[1]);
    EXPECT_EQ(selection.GetCount(), 3);
    EXPECT_FALSE(selection.IsSelected(objects[3].get()));
    EXPECT_EQ(Ids(*selection.Clone()), (std::vector<int>{3, 5, 2}));
    selection.RemoveObject(objects[4].get());
    ISelectList::Objects replacement{Object(9)};
    selection.SetObjects(replacement);
    std::vector<int> swappedOut;
    // A null entry would show as 0, so this also checks that removals leave no gaps in the list
    // handed back.
    for (const auto& entry : replacement) swappedOut.push_back(entry ? entry->GetId() : 0);
    EXPECT_EQ(swappedOut, (std::vector<int>{3, 2}));
    EXPECT_EQ(Ids(selection), (std::vector<int>{9}));
}

TEST_F(SelectListTest, AppendAndResetBypassTheChecks)
{
    auto a = Object(1);
    selection.AppendObject(a);
    // AppendObject does not look for duplicates, so the same object now stands in the list twice.
    selection.AppendObject(a);
    EXPECT_EQ(selection.GetCount(), 2);
    // One removal takes out both entries of the object.
    selection.RemoveObject(a);
    EXPECT_TRUE(selection.IsEmpty());
    selection.AppendObject(a);
    announced.clear();
    // Reset empties the list like Clear but without a SelectionCleared.
    selection.Reset();
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_TRUE(announced.empty());
}

// A whole selection swapped in at once, as Auto Layout rebuilds it: nothing
// is announced, the former entries come back, and every new entry is found
// (the index is built looking ahead of the entry it files).
TEST_F(SelectListTest, ReplacingSilentlyIndexesEveryObjectAndGivesBackTheFormerOnes)
{
    selection.AddObject(Object(1));
    std::vector<std::shared_ptr<TestScoreObject>> objects;
    ISelectList::Objects replacement;
    for (int id = 100; id < 400; ++id) {
        objects.push_back(Object(id));
        replacement.push_back(objects.back());
    }
    // A null among the new objects must be skipped: 301 entries go in and 300 are counted.
    replacement.insert(replacement.begin() + 5, nullptr);
    announced.clear();
    selection.ReplaceObjects(replacement);
    EXPECT_TRUE(announced.empty());
    ASSERT_EQ(replacement.size(), 1u);
    EXPECT_EQ(replacement.front()->GetId(), 1);
    ASSERT_EQ(selection.GetCount(), 300);
    for (const auto& object : objects) EXPECT_TRUE(selection.IsSelected(object.get()));
    selection.RemoveObject(objects[150]);
    EXPECT_FALSE(selection.IsSelected(objects[150].get()));
    EXPECT_EQ(selection.GetCount(), 299);
    // Index 150 held id 250; once that is removed, the entries behind it move up and 251 takes its
    // place.
    EXPECT_EQ(Ids(selection).at(150), 251);
}

// Objects put in the middle and at the end of a selection, as Auto Layout
// extends it, are found, and the entries they moved are still removed where
// they now stand.
TEST_F(SelectListTest, InsertingSilentlyKeepsTheOrderAndFindsEveryEntryWhereItStands)
{
    std::vector<std::shared_ptr<TestScoreObject>> objects;
    for (int id = 1; id <= 40; ++id) objects.push_back(Object(id));
    for (int i = 0; i < 30; ++i) selection.AddObject(objects[i]);
    // A removal before the insertion checks that position 10 counts the entries still there: 1, 2
    // and 4 to 11 stand before the inserted ones.
    selection.RemoveObject(objects[2].get());
    ISelectList::Objects inserted{objects[30], objects[31], nullptr, objects[32]};
    ISelectList::Objects appended{objects[33], objects[34]};
    announced.clear();
    selection.InsertObjects(10, inserted, appended);
    // The two lists are emptied by the call, and the null in the first is dropped.
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(inserted.empty());
    EXPECT_TRUE(appended.empty());
    std::vector<int> expected;
    for (int id = 1; id <= 11; ++id) {
        if (id != 3) expected.push_back(id);
    }
    for (int id : {31, 32, 33}) expected.push_back(id);
    for (int id = 12; id <= 30; ++id) expected.push_back(id);
    for (int id : {34, 35}) expected.push_back(id);
    EXPECT_EQ(Ids(selection), expected);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(selection.IsSelected(objects[i].get()), i != 2) << i;
    // One entry from each stretch: behind the insertion, inside it, just after it, in the appended
    // part and at the very front.
    for (int i : {29, 31, 12, 34, 0}) selection.RemoveObject(objects[i].get());
    for (int id : {30, 32, 13, 35, 1}) std::erase(expected, id);
    EXPECT_EQ(Ids(selection), expected);
    EXPECT_EQ(selection.GetCount(), static_cast<int>(expected.size()));
}

TEST_F(SelectListTest, TickQueriesSkipObjectsWithoutATick)
{
    // An empty selection gives a range of zeros, the same as one whose objects all stand at tick
    // 0, so the range alone does not tell whether anything is selected.
    EXPECT_EQ(selection.GetTickRange(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(selection.GetFirstObject(), nullptr);
    auto tie = Object(9, -1);
    auto first480 = Object(1, 480);
    auto zero = Object(2, 0);
    auto late = Object(3, 960);
    auto second480 = Object(4, 480);
    auto last960 = Object(5, 960);
    for (const auto& object : {tie, first480, zero, late, second480, last960}) selection.AddObject(object);
    // The latest tick comes first in the pair. The object at tick -1 is left out, or the earliest
    // would be -1.
    EXPECT_EQ(selection.GetTickRange(), (std::pair<int, int>{960, 0}));
    EXPECT_EQ(selection.GetFirstObject(), zero);
    const auto [latest, earliest] = selection.GetObjectRange();
    // Two objects share tick 960 and the one selected last is returned; for the earliest tick it
    // is the one selected first, as the 480 pair shows below.
    EXPECT_EQ(latest, last960);
    EXPECT_EQ(earliest, zero);
    selection.RemoveObject(zero);
    EXPECT_EQ(selection.GetFirstObject(), first480);
    // None of these objects has a stave, so there is no first one on a stave.
    EXPECT_EQ(selection.GetFirstStaveObject(), nullptr);
}

TEST_F(SelectListTest, FirstStaveObjectCountsObjectsWithoutATick)
{
    auto stave = MakeStaveWithoutSong("Top", 0);
    auto onStave = [&](int id, Tick tick) {
        auto object = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{tick, 30, 0, {}, stave});
        object->SetId(id);
        return object;
    };
    auto loose = Object(1, -5);
    auto connector = onStave(2, -1);
    auto note = onStave(3, 0);
    // The note is selected before the connector, so selection order alone cannot make the
    // connector come first.
    for (const auto& object : std::vector<std::shared_ptr<TestScoreObject>>{loose, note, connector}) {
        selection.AddObject(object);
    }
    // Among objects on a stave, -1 is compared like any other tick and beats the note's 0; the
    // object at -5 is passed over for having no stave.
    EXPECT_EQ(selection.GetFirstStaveObject(), connector);
    // Here only -1 stands for no tick, so the object at -5 counts and is the earliest.
    EXPECT_EQ(selection.GetFirstObject(), loose);
}

} // namespace
} // namespace qs
