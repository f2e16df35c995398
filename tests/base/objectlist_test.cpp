#include "qscore/base/objectlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "qscore/base/ipersistable.h"

namespace qs {
namespace {

// The least persistable: an id and nothing else matters to the list.
class Entry final : public IPersistable {
public:
    explicit Entry(int id) : m_id(id) {}
    int GetListType() const override { return 1; }
    int GetClassNumber() const override { return 0; }
    ObjectType GetObjectType() const override { return ObjectType::Note; }
    std::string GetTypeName() const override { return "Entry"; }
    unsigned GetKey() const override { return 0; }
    bool IsSameObject(const IPersistable& other) const override { return other.GetId() == m_id; }
    int GetId() const override { return m_id; }
    void SetId(int id) override { m_id = id; }
    int GetLastOpCount() const override { return -1; }
    void NotifyRemoved() const override {}
    bool IsLastOpCount(int) const override { return false; }

private:
    int m_id;
};

std::vector<int> IdsInOrder(const ObjectList& list)
{
    std::vector<int> ids;
    for (const auto& [key, object] : list) {
        ids.push_back(object->GetId());
    }
    return ids;
}

TEST(ObjectList, EqualKeysKeepTheirOrderOfInsertion)
{
    ObjectList list;
    list.insert(500, std::make_shared<Entry>(1));
    list.insert(400, std::make_shared<Entry>(2));
    list.insert(500, std::make_shared<Entry>(3));
    list.insert(500, std::make_shared<Entry>(4));
    EXPECT_EQ(IdsInOrder(list), (std::vector<int>{2, 1, 3, 4}));
}

TEST(ObjectList, TracksFiledOneAfterAnotherStandAsAStableSortByKey)
{
    // Tracks filed one after another, each in key order, with equal keys,
    // keys behind the last insert and the last insert erased now and then,
    // as a file's tracks are read: the list must stand as a stable sort of
    // everything filed, by key.
    ObjectList list;
    std::vector<std::pair<unsigned, int>> expected;
    int id = 0;
    for (int track = 0; track < 5; ++track) {
        for (unsigned step = 0; step < 60; ++step) {
            const unsigned key = step * (track % 2 == 0 ? 3 : 7) / 2 + (step % 9 == 4 ? 40 : 0);
            auto object = std::make_shared<Entry>(++id);
            list.insert(key, object);
            expected.emplace_back(key, id);
            if (id % 17 == 0) {
                list.erase(list.FindObject(object.get()));
                expected.pop_back();
            }
        }
    }
    std::ranges::stable_sort(expected, {}, &std::pair<unsigned, int>::first);
    std::vector<int> ids(expected.size());
    std::ranges::transform(expected, ids.begin(), &std::pair<unsigned, int>::second);
    EXPECT_EQ(IdsInOrder(list), ids);
}

// The tick the index by tick files an entry at: its id in hundreds, so that
// changing the id moves the entry to another tick while it is filed.
std::optional<Tick> HundredsOfId(const IPersistable& object) { return object.GetId() / 100; }

std::vector<int> IdsAtTick(ObjectList& list, Tick tick)
{
    const auto entries = list.EntriesAtTick(tick, &HundredsOfId);
    std::vector<int> ids(entries.size());
    std::ranges::transform(entries, ids.begin(), [](const auto& entry) { return entry->second->GetId(); });
    return ids;
}

TEST(ObjectList, EntriesAtATickFollowEveryInsertAndEraseOnceAsked)
{
    ObjectList list;
    for (const auto& [key, id] : {std::pair{900U, 501}, {100U, 502}, {900U, 503}, {5U, 601}}) {
        list.insert(key, std::make_shared<Entry>(id));
    }
    EXPECT_EQ(IdsAtTick(list, 5), (std::vector<int>{502, 501, 503}));

    list.insert(900, std::make_shared<Entry>(504));
    auto moved = std::make_shared<Entry>(505);
    list.insert(50, moved);
    EXPECT_EQ(IdsAtTick(list, 5), (std::vector<int>{502, 501, 503, 504, 505}));
    // It leaves from the tick it was filed at, not from the one it has now.
    moved->SetId(705);
    list.erase(list.FindObject(moved.get()));
    EXPECT_EQ(IdsAtTick(list, 5), (std::vector<int>{502, 501, 503, 504}));
    EXPECT_TRUE(IdsAtTick(list, 7).empty());
    list.erase(list.FindById(601));
    EXPECT_TRUE(IdsAtTick(list, 6).empty());

    list.clear();
    EXPECT_TRUE(IdsAtTick(list, 5).empty());
    list.insert(1, std::make_shared<Entry>(510));
    EXPECT_EQ(IdsAtTick(list, 5), std::vector<int>{510});
}

TEST(ObjectList, ErasingManyObjectsAtOnceLeavesTheOthersInOrder)
{
    ObjectList list;
    std::vector<std::shared_ptr<Entry>> entries;
    for (int id : {501, 502, 503, 504, 601, 602}) {
        entries.push_back(std::make_shared<Entry>(id));
        list.insert(5, entries.back());
    }
    EXPECT_EQ(IdsAtTick(list, 5).size(), 4U);
    const Entry unfiled(505);
    // One named twice goes once; one that is not filed changes nothing.
    const std::vector<const IPersistable*> going{entries[1].get(), entries[3].get(), entries[1].get(), &unfiled,
                                                 entries[5].get()};
    list.EraseObjects(going);
    EXPECT_EQ(IdsInOrder(list), (std::vector<int>{501, 503, 601}));
    EXPECT_EQ(IdsAtTick(list, 5), (std::vector<int>{501, 503}));
    EXPECT_EQ(IdsAtTick(list, 6), std::vector<int>{601});
    EXPECT_EQ(list.FindById(502), list.end());
    EXPECT_EQ(list.FindObject(entries[5].get()), list.end());
}

TEST(ObjectList, FindsByIdUntilErased)
{
    ObjectList list;
    auto kept = std::make_shared<Entry>(7);
    auto erased = std::make_shared<Entry>(8);
    list.insert(10, kept);
    auto position = list.insert(10, erased);

    ASSERT_NE(list.FindById(8), list.end());
    EXPECT_EQ(list.FindById(8)->second, erased);
    list.erase(position);
    EXPECT_EQ(list.FindById(8), list.end());
    EXPECT_EQ(list.FindById(7)->second, kept);
    list.clear();
    EXPECT_EQ(list.FindById(7), list.end());
}

TEST(ObjectList, FindsAnObjectFiledUnderAnOlderKey)
{
    ObjectList list;
    auto moved = std::make_shared<Entry>(3);
    list.insert(100, std::make_shared<Entry>(1));
    list.insert(200, moved);
    // The object's key may be 900 by now; it is still filed under 200.
    EXPECT_EQ(list.FindObject(moved.get())->second, moved);

    // Even when its id changed too it is found, and erasing leaves no stale
    // index entry behind.
    moved->SetId(30);
    auto position = list.FindObject(moved.get());
    ASSERT_NE(position, list.end());
    list.erase(position);
    EXPECT_EQ(list.FindById(3), list.end());
    EXPECT_EQ(list.FindById(30), list.end());
    EXPECT_EQ(list.size(), 1U);
}

TEST(ObjectList, AnotherObjectUnderTheSameKeyAndIdIsNotTheFiledOne)
{
    ObjectList list;
    auto filed = std::make_shared<Entry>(5);
    list.insert(300, filed);
    const Entry fresh(5);
    EXPECT_EQ(list.FindObject(&fresh), list.end());
    EXPECT_EQ(list.FindObject(nullptr), list.end());
    EXPECT_EQ(list.FindObject(filed.get())->second, filed);
}

TEST(ObjectList, AnIdChangedWhileFiledIsMendedWhenTheEntryGoes)
{
    ObjectList list;
    auto renamed = std::make_shared<Entry>(4);
    auto position = list.insert(10, renamed);
    renamed->SetId(40);
    // Filed under 4, it no longer answers to 4; it is still found by itself.
    EXPECT_EQ(list.FindById(4), list.end());
    EXPECT_EQ(list.FindObject(renamed.get()), position);

    // A newcomer takes the old id; erasing the renamed object must take its
    // own index entry, not the newcomer's.
    auto newcomer = std::make_shared<Entry>(4);
    list.insert(10, newcomer);
    list.erase(position);
    ASSERT_NE(list.FindById(4), list.end());
    EXPECT_EQ(list.FindById(4)->second, newcomer);
    EXPECT_EQ(list.FindObject(renamed.get()), list.end());
    EXPECT_EQ(list.FindObject(newcomer.get())->second, newcomer);
}

// Many objects filed, some renamed, some erased in an order that empties slots
// in the middle of the index's probe runs, then more filed in the room the
// erased ones left: every object left is found, by itself and (unless
// renamed) by its id, and every erased one is gone.
TEST(ObjectList, StaysExactThroughManyInsertsRenamesAndErases)
{
    constexpr int kCount = 3000;
    constexpr int kRefiled = kCount / 2;
    ObjectList list;
    std::vector<std::shared_ptr<Entry>> objects;
    std::vector<ObjectList::iterator> positions;
    const auto file = [&](int i) {
        // Ids repeat now and then, as copies filed beside their originals do.
        objects.push_back(std::make_shared<Entry>(i % 7 == 0 ? i - 1 : i));
        positions.push_back(list.insert(static_cast<unsigned>(i % 50), objects.back()));
    };
    for (int i = 0; i < kCount; ++i) file(i);
    std::vector<bool> erased(kCount + kRefiled, false);
    for (int i = 0; i < kCount; ++i) {
        if (i % 5 == 1) objects[static_cast<std::size_t>(i)]->SetId(100000 + i);
        if (i % 3 == 0) {
            list.erase(positions[static_cast<std::size_t>(i)]);
            erased[static_cast<std::size_t>(i)] = true;
        }
    }
    for (int i = kCount; i < kCount + kRefiled; ++i) file(i);
    // Some of the newcomers go again, and the room they leave is filed once more.
    for (int i = kCount; i < kCount + kRefiled; i += 4) {
        list.erase(positions[static_cast<std::size_t>(i)]);
        erased[static_cast<std::size_t>(i)] = true;
    }
    for (int i = kCount + kRefiled; i < kCount + kRefiled + kRefiled / 4; ++i) {
        file(i);
        erased.push_back(false);
    }
    std::size_t left = 0;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const auto& object = objects[static_cast<std::size_t>(i)];
        const auto found = list.FindObject(object.get());
        if (erased[static_cast<std::size_t>(i)]) {
            EXPECT_EQ(found, list.end()) << i;
            continue;
        }
        ++left;
        ASSERT_NE(found, list.end()) << i;
        EXPECT_EQ(found->second, object) << i;
        if (i % 5 != 1) {
            const auto byId = list.FindById(object->GetId());
            ASSERT_NE(byId, list.end()) << i;
            EXPECT_EQ(byId->second->GetId(), object->GetId()) << i;
        }
    }
    EXPECT_EQ(list.size(), left);
}

// Entries come and go at a few keys, so most share a key with others, and the
// list is emptied once on the way and filled again: the order stays that of
// the keys, equal keys in their order of insertion, as a plain sorted list of
// the same entries has it.
TEST(ObjectList, KeepsItsOrderAsEntriesAtEqualKeysComeAndGo)
{
    ObjectList list;
    std::list<std::pair<unsigned, int>> expected;
    std::vector<std::pair<ObjectList::iterator, std::list<std::pair<unsigned, int>>::iterator>> filed;
    const auto file = [&](unsigned key, int id) {
        const auto position = list.insert(key, std::make_shared<Entry>(id));
        auto after = expected.begin();
        while (after != expected.end() && after->first <= key) ++after;
        filed.emplace_back(position, expected.insert(after, {key, id}));
    };
    const auto eraseFiled = [&](std::size_t which) {
        list.erase(filed[which].first);
        expected.erase(filed[which].second);
        filed.erase(filed.begin() + static_cast<std::ptrdiff_t>(which));
    };
    const auto order = [](const std::list<std::pair<unsigned, int>>& entries) {
        std::vector<int> ids;
        for (const auto& entry : entries) ids.push_back(entry.second);
        return ids;
    };

    int id = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i) {
            file(static_cast<unsigned>((i * 7) % 5) * 100, ++id);
            // Every third step one entry goes: early, late or in the middle.
            if (i % 3 == 2) eraseFiled(static_cast<std::size_t>(i * 13) % filed.size());
        }
        ASSERT_EQ(IdsInOrder(list), order(expected)) << "round " << round;
        for (const auto& [position, entry] : filed) {
            ASSERT_EQ(list.FindById(entry->second)->second, position->second);
        }
        while (!filed.empty()) eraseFiled(filed.size() / 2);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
    }
}

} // namespace
} // namespace qs
