#pragma once

#include <string_view>

// The letter of a note name, as the pitch fields of the dialogs hold it.
namespace qs {

// 0 to 6 for "C" to "B" (exact, case counts); -1 for anything else.
int NoteLetterIndex(std::string_view text);

} // namespace qs
