#pragma once

#include <string>

// How values read in the property maps, state reports and announcements that
// go out as JSON texts. One spelling each, so that every writer agrees.
namespace qs {

// What an empty reference (a missing track, stave or link) reads as.
inline constexpr const char* kUnknownText = "<unknown>";

// "1" or "0": flags of score objects and songs.
std::string FlagText(bool flag);

// "true" or "false": flags of tracks and of the context.
std::string TrueFalseText(bool value);

} // namespace qs
