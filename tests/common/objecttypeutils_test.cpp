/*
 * Checks the display name for a range of object codes, including codes that have none of their
 * own. Names are not unique: 14 and 75 are both "Ornament", so a name cannot be turned back into
 * its code.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/objecttypeutils.h"

namespace {

using qs::ObjectType;
using qs::ObjectTypeUtils;

TEST(ObjectTypeUtils, DisplayNames)
{
    // Unknown codes such as -1 and 49 do not fail but get "Stave", the name of code 0.
    const std::pair<int, const char*> cases[] = {
        {0, "Stave"},       {1, "Key Signature"},  {3, "End Note"},
        {4, "Stave"},       {10, "Static"},        {14, "Ornament"},
        {16, "PlayMarker"}, {20, "After Touch"},   {21, "System Exclusive"},
        {31, "EndMark"},    {34, "Double Line"},   {48, "Pedal Up Region"},
        {60, "Space"},      {72, "MultiBar Rest"}, {73, "Stave"},
        {74, "Rest"},       {75, "Ornament"},      {76, "Song"},
        {77, "Stave"},      {-1, "Stave"},         {49, "Stave"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(ObjectTypeUtils::GetDisplayName(ObjectType{code}), name) << code;
    }
}

} // namespace
