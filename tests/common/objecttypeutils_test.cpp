#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/objecttypeutils.h"

namespace {

using qs::ObjectType;
using qs::ObjectTypeUtils;

TEST(ObjectTypeUtils, ValidateAcceptsExactlyTheKinds)
{
    // Every code from 0 to 80 and a few beyond, against the list of kinds.
    const std::string kinds = ",1,2,3,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,30,31,32,33,34,"
                              "40,41,42,43,44,45,46,47,48,50,60,70,71,72,73,74,75,76,";
    for (int code = 0; code <= 80; ++code) {
        const bool isKind = kinds.find("," + std::to_string(code) + ",") != std::string::npos;
        EXPECT_EQ(ObjectTypeUtils::Validate(static_cast<std::uint16_t>(code)),
                  isKind ? ObjectType{code} : ObjectType::Stave)
            << code;
    }
    EXPECT_EQ(ObjectTypeUtils::Validate(0xFFFF), ObjectType::Stave);
    EXPECT_EQ(ObjectTypeUtils::Validate(256 + 15), ObjectType::Stave); // no truncation to a byte
}

TEST(ObjectTypeUtils, DisplayNames)
{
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
