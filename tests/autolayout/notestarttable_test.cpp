#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "qscore/autolayout/notestarttable.h"

namespace {

// The table only keeps addresses; the notes are stood in for by places in an array.
TEST(NoteStartTable, FindsEveryNoteThroughGrowthKeepsTheFirstTickAndFindsNoOther)
{
    std::array<char, 3000> places{};
    const auto note = [&](std::size_t i) { return reinterpret_cast<const qs::Note*>(&places[i]); };
    qs::NoteStartTable table;
    EXPECT_EQ(table.Find(note(0)), std::nullopt);
    table.Reserve(10);
    for (std::size_t i = 0; i < 2000; ++i) table.Add(note(i), static_cast<qs::Tick>(i * 10));
    table.Add(note(7), 5);
    table.Add(nullptr, 1);
    for (std::size_t i = 0; i < 2000; ++i) EXPECT_EQ(table.Find(note(i)), static_cast<qs::Tick>(i * 10)) << i;
    for (std::size_t i = 2000; i < 3000; ++i) EXPECT_EQ(table.Find(note(i)), std::nullopt) << i;
    EXPECT_EQ(table.Find(nullptr), std::nullopt);
}

} // namespace
