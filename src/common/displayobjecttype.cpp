/*
 * Looks part types up in one sorted table, which serves both to name a value and to decide whether
 * a stored number is a known one. Both public functions go through FindPart and differ in what
 * they make of a miss: the name becomes "Invalid", the validated type becomes Stave.
 */
#include "common/displayobjecttype.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qs {

namespace {

// One row of the table. A new enumerator needs a row at its sorted place, or it is named "Invalid"
// and validated to Stave.
struct NamedPart {
    int value;
    std::string_view name;
};

// Sorted by value.
constexpr std::array<NamedPart, 58> kNamedParts{{
    {0, "Stave"},           {2, "StaveObject"},    {10, "Note"},
    {11, "Ornament"},       {12, "PlayMarker"},    {20, "Tie"},
    {30, "Beam"},           {40, "Slur"},          {45, "Triplet"},
    {50, "Lyric"},          {51, "Text"},          {60, "TimeSig"},
    {61, "KeySig"},         {70, "MidiEvent"},     {80, "GuitarTab"},
    {85, "Symbol"},         {90, "Pad"},           {100, "Jump"},
    {110, "Region"},        {115, "RegionStart"},  {120, "Tempo"},
    {130, "Space"},         {131, "Clef"},         {132, "ChannelPressure"},
    {133, "PitchWheel"},    {134, "SysEx"},        {900, "HiddenObject"},
    {1010, "TieLeft"},      {1011, "TieRight"},    {1020, "BeamLeft"},
    {1021, "BeamRight"},    {1030, "SlurLeft"},    {1031, "SlurRight"},
    {1040, "PadEnd"},       {1050, "StaveTitle"},  {1051, "StaveShortTitle"},
    {1100, "NoteAccident"}, {1140, "TripletLeft"}, {1141, "TripletRight"},
    {2010, "SupRegion"},    {2011, "RegionEnd"},   {2012, "RegionTo"},
    {2020, "StaveClef"},    {2021, "StaveBrace"},  {2023, "StaveBar"},
    {2024, "BarNumber"},    {2030, "NoteTail"},    {2031, "NoteStem"},
    {2033, "NoteDot"},      {2034, "NoteAccent"},  {2035, "NoteLedgerLines"},
    {2040, "JumpExtra"},    {2050, "TieExtra"},    {2060, "SlurExtra"},
    {2070, "TripletExtra"}, {2080, "BeamExtra"},   {2090, "GuitarTabName"},
    {2100, "RegionThru"},
}};

// The handle values a region's end and "to" parts are hit-tested as.
constexpr int kRegionEndHandle = 1060;
constexpr int kRegionToHandle = 1080;

const NamedPart* FindPart(int value)
{
    // The binary search finds the first row not below the value, so 22 lands on Beam (30) and the
    // equality test rejects it. A value above 2100 gives the end, which is checked before it is
    // dereferenced.
    const auto it = std::ranges::lower_bound(kNamedParts, value, {}, &NamedPart::value);
    return it != kNamedParts.end() && it->value == value ? &*it : nullptr;
}

} // namespace

std::string DisplayObjectTypeName(DisplayObjectType type)
{
    const NamedPart* part = FindPart(static_cast<int>(type));
    return std::string(part != nullptr ? part->name : std::string_view("Invalid"));
}

DisplayObjectType ValidateDisplayObjectType(int value)
{
    // The two region parts are tested before the table, because 2011 and 2012 have rows there and
    // would come back unchanged. Their replacements 1060 and 1080 have no rows, so a result passed
    // in again would turn into Stave.
    if (value == static_cast<int>(DisplayObjectType::RegionEnd)) return DisplayObjectType{kRegionEndHandle};
    if (value == static_cast<int>(DisplayObjectType::RegionTo)) return DisplayObjectType{kRegionToHandle};
    return FindPart(value) != nullptr ? DisplayObjectType{value} : DisplayObjectType::Stave;
}

} // namespace qs
