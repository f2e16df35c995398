/*
 * Pins two lookups on display object codes: the name shown for a code, and the check that turns a
 * raw integer into a usable code. Codes without a name read "Invalid", and the check turns unknown
 * integers into 0.
 */
#include <gtest/gtest.h>

#include "common/displayobjecttype.h"

namespace {

using qs::DisplayObjectType;

TEST(DisplayObjectType, NamesAreTheEnumeratorNames)
{
    const std::pair<DisplayObjectType, const char*> cases[] = {
        {DisplayObjectType::Stave, "Stave"},
        {DisplayObjectType::StaveObject, "StaveObject"},
        {DisplayObjectType::HiddenObject, "HiddenObject"},
        {DisplayObjectType::NoteAccident, "NoteAccident"},
        {DisplayObjectType::RegionTo, "RegionTo"},
        {DisplayObjectType::RegionThru, "RegionThru"},
        {DisplayObjectType{1060}, "Invalid"},
        {DisplayObjectType{1080}, "Invalid"},
        {DisplayObjectType{1}, "Invalid"},
        {DisplayObjectType{-5}, "Invalid"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(qs::DisplayObjectTypeName(type), name);
}

TEST(DisplayObjectType, ValidateKeepsNamedValuesAndTurnsRegionEndsIntoHandles)
{
    // The check must run once only: 2011 becomes 1060, but 1060 given as input becomes 0, so a
    // second pass would lose the result.
    const std::pair<int, int> cases[] = {
        {0, 0},       {10, 10},  {900, 900}, {1141, 1141}, {2010, 2010}, {2100, 2100}, {2011, 1060},
        {2012, 1080}, {1060, 0}, {1080, 0},  {3, 0},       {2022, 0},    {-1, 0},      {99999, 0},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(qs::ValidateDisplayObjectType(in), DisplayObjectType{out}) << in;
    }
}

} // namespace
