#pragma once

#include <string>

namespace qs {

// Ids of the program's string table that code refers to by name.
inline constexpr int ProductCaptionStringId = 453;

// The text of the program's string table with this id; empty for an id the
// table does not hold.
std::string LoadProgramString(int id);

} // namespace qs
