#pragma once

namespace qs {

// What an empty reference (a missing track, stave or link) reads as wherever
// it is named: the selection's summary, the JSON export and the state report.
inline constexpr const char* kUnknownText = "<unknown>";

} // namespace qs
