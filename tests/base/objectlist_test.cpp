#include "qscore/base/objectlist.h"

#include <gtest/gtest.h>

#include <memory>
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
    std::map<std::string, std::string> WriteJson() const override { return {}; }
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
    // The object's key is now 900, but it is still filed under 200.
    EXPECT_EQ(list.FindObject(moved.get(), 900)->second, moved);

    // Even when its id changed too, the whole-list walk finds it and erasing
    // leaves no stale index entry behind.
    moved->SetId(30);
    auto position = list.FindObject(moved.get(), 900);
    ASSERT_NE(position, list.end());
    list.erase(position);
    EXPECT_EQ(list.FindById(3), list.end());
    EXPECT_EQ(list.size(), 1U);
}

} // namespace
} // namespace qs
