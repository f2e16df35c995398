#include <gtest/gtest.h>

#include <stdexcept>

#include "qscore/song/notenameparts.h"

namespace {

TEST(NoteNameParts, LetterIndex)
{
    const std::pair<const char*, int> cases[] = {{"C", 0}, {"E", 2},   {"B", 6}, {"c", -1},
                                                 {"", -1}, {"C#", -1}, {"H", -1}};
    for (const auto& [text, index] : cases) EXPECT_EQ(qs::NoteLetterIndex(text), index) << text;
}

TEST(NoteNameParts, OctaveNumber)
{
    const std::pair<const char*, int> cases[] = {{"4", 4}, {" -1", -1}, {"10x", 10}, {"", -1}, {"x", -1}, {"+", -1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(qs::ParseNumberOrMinusOne(text), value) << text;
    EXPECT_THROW(qs::ParseNumberOrMinusOne("12345678901"), std::out_of_range);
}

} // namespace
