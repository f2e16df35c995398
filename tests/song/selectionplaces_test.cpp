/*
 * Checks SelectionPlaces, a table that files a small record under an object's address. One test
 * compares it with a standard map through random inserts and erases, the others look at growing
 * ahead of need and at clearing. The objects are bare addresses, so the table must not read
 * through them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "qscore/song/selectionplaces.h"

namespace qs {
namespace {

// Stand-ins for selected objects: only their addresses are used.
const ISelectable* Object(std::size_t n)
{
    // Static storage keeps each address the same for the whole run, and n must stay below 4096.
    static std::vector<std::uint64_t> storage(4096);
    return reinterpret_cast<const ISelectable*>(&storage[n]);
}

// Places filed, found and erased in a long random order must match a plain
// map at every step: erasing from the open table moves other entries back.
TEST(SelectionPlaces, FindsWhatAPlainMapFindsThroughInsertsAndErases)
{
    SelectionPlaces places;
    std::unordered_map<const ISelectable*, std::uint32_t> model;
    // The fixed seed repeats the same sequence on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    for (std::uint32_t step = 0; step < 40000; ++step) {
        const auto* object = Object(random() % 4096);
        if (random() % 3 == 0) {
            EXPECT_EQ(places.Erase(object), model.erase(object) == 1) << "step " << step;
        } else {
            // Inserting an object already filed must hand back its existing place; a second entry
            // would show in the size check below.
            places.Insert(object).latest = step;
            model[object] = step;
        }
        ASSERT_EQ(places.Size(), model.size()) << "step " << step;
    }
    // Looks up absent objects as well, since a faulty erase could leave a stale entry behind.
    for (std::size_t n = 0; n < 4096; ++n) {
        const auto found = model.find(Object(n));
        const auto* place = places.Find(Object(n));
        ASSERT_EQ(place != nullptr, found != model.end()) << "object " << n;
        if (place != nullptr) {
            EXPECT_EQ(place->latest, found->second) << "object " << n;
        }
    }
}

TEST(SelectionPlaces, RoomMadeAheadKeepsEveryPlaceFiledBeforeAndAfter)
{
    SelectionPlaces places;
    for (std::uint32_t n = 0; n < 100; ++n) places.Insert(Object(n)).latest = n;
    places.Reserve(3000);
    // Asking for less room than is already in use must not lose any of the 100 places.
    places.Reserve(10);
    for (std::uint32_t n = 100; n < 3000; ++n) places.Insert(Object(n)).latest = n;
    for (std::uint32_t n = 0; n < 3000; ++n) {
        const auto* place = places.Find(Object(n));
        ASSERT_NE(place, nullptr) << "object " << n;
        EXPECT_EQ(place->latest, n);
    }
    EXPECT_EQ(places.Size(), 3000u);
}

TEST(SelectionPlaces, AClearForgetsEveryObjectWhetherOrNotItKeepsItsTable)
{
    SelectionPlaces places;
    for (int round = 0; round < 3; ++round) {
        // A round of three between two rounds of 1000 clears the table both sparsely and heavily
        // filled.
        const std::size_t count = round == 1 ? 3 : 1000;
        for (std::size_t n = 0; n < count; ++n) places.Insert(Object(n)).count = 1;
        places.Clear();
        EXPECT_EQ(places.Size(), 0u);
        EXPECT_EQ(places.Find(Object(0)), nullptr);
        EXPECT_FALSE(places.Erase(Object(1)));
        // Object 2 was filed with a count of 1 before the clear, so 0 shows that it gets a fresh
        // record and not the old one.
        EXPECT_EQ(places.Insert(Object(2)).count, 0);
        places.Clear();
    }
    EXPECT_EQ(places.Find(nullptr), nullptr);
}

} // namespace
} // namespace qs
