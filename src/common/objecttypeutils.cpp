/*
 * Turns an object kind's code into its display name. GetDisplayName passes the code to FindNamed,
 * which does a binary search in a constant table, and a code without an entry falls back to
 * "Stave".
 */
#include "common/objecttypeutils.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qs {

namespace {

struct NamedType {
    int code;
    // Codes 14 and 75 share a name, so a name cannot always be turned back into one code.
    std::string_view name;
};

// Sorted by code. 73 (the reader's connection placeholder) is a kind but has
// no name of its own, so it is left to the fallback.
constexpr std::array<NamedType, 43> kNamedTypes{{
    {1, "Key Signature"},
    {2, "Time Signature"},
    {3, "End Note"},
    {5, "Tempo"},
    {6, "Event"},
    {7, "Tie"},
    {8, "Slur"},
    {9, "Beam"},
    {10, "Static"},
    {11, "Text"},
    {12, "Lyric"},
    {13, "Track"},
    {14, "Ornament"},
    {15, "Note"},
    {16, "PlayMarker"},
    {17, "Guitar Tab"},
    {18, "Channel Pressure"},
    {19, "Pitch Wheel"},
    {20, "After Touch"},
    {21, "System Exclusive"},
    {22, "Triplet"},
    {30, "Jump"},
    {31, "EndMark"},
    {32, "Repeat Start"},
    {33, "Repeat End"},
    {34, "Double Line"},
    {40, "Region"},
    {41, "Pedal Region"},
    {42, "Crescendo"},
    {43, "Decrescendo"},
    {44, "Low Octave"},
    {45, "High Octave"},
    {46, "Repeat Region"},
    {47, "Repeat Continue"},
    {48, "Pedal Up Region"},
    {50, "Pad"},
    {60, "Space"},
    {70, "Symbol"},
    {71, "Clef"},
    {72, "MultiBar Rest"},
    {74, "Rest"},
    {75, "Ornament"},
    {76, "Song"},
}};

const NamedType* FindNamed(int code)
{
    const auto it = std::ranges::lower_bound(kNamedTypes, code, {}, &NamedType::code);
    // lower_bound gives the first entry not below the code, which may be a later one: 73 lands on
    // 74, and a code above 76 on the end. Both give nullptr.
    return it != kNamedTypes.end() && it->code == code ? &*it : nullptr;
}

} // namespace

std::string ObjectTypeUtils::GetDisplayName(ObjectType type)
{
    const NamedType* named = FindNamed(static_cast<int>(type));
    return std::string(named != nullptr ? named->name : std::string_view("Stave"));
}

} // namespace qs
