/*
 * Checks that capital note letters count up from C at 0 to B at 6, while lower case, an added
 * sharp, H and empty text give -1.
 */
#include <gtest/gtest.h>

#include "qscore/song/notenameparts.h"

namespace {

TEST(NoteNameParts, LetterIndex)
{
    const std::pair<const char*, int> cases[] = {{"C", 0}, {"E", 2},   {"B", 6}, {"c", -1},
                                                 {"", -1}, {"C#", -1}, {"H", -1}};
    for (const auto& [text, index] : cases) EXPECT_EQ(qs::NoteLetterIndex(text), index) << text;
}

} // namespace
