/*
 * Fills a table keyed by note address with readings that differ for each index, then looks every
 * address up again, so an entry lost or mixed up during growth is noticed.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "qscore/autolayout/notereadingtable.h"

namespace {

qs::QuantiseReading Reading(std::size_t i) { return {static_cast<qs::Tick>(i * 10), static_cast<qs::Tick>(i + 1), 0}; }

// The table only keeps addresses; the notes are stood in for by places in an array.
TEST(NoteReadingTable, FindsEveryNoteThroughGrowthKeepsTheFirstReadingAndFindsNoOther)
{
    std::array<char, 3000> places{};
    const auto note = [&](std::size_t i) { return reinterpret_cast<const qs::Note*>(&places[i]); };
    qs::NoteReadingTable table;
    EXPECT_EQ(table.Find(note(0)), std::nullopt);
    // Far below the 2000 notes added next, so the table has to grow while it holds entries.
    table.Reserve(10);
    for (std::size_t i = 0; i < 2000; ++i) table.Add(note(i), Reading(i));
    // Note 7 already has {70, 8, 0}, which the loop below still expects.
    table.Add(note(7), {5, 5, 0});
    table.Add(nullptr, {1, 1, 0});
    for (std::size_t i = 0; i < 2000; ++i) EXPECT_EQ(table.Find(note(i)), Reading(i)) << i;
    for (std::size_t i = 2000; i < 3000; ++i) EXPECT_EQ(table.Find(note(i)), std::nullopt) << i;
    EXPECT_EQ(table.Find(nullptr), std::nullopt);
}

} // namespace
