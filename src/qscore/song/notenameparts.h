#pragma once

#include <string_view>

// The letter and octave number of a note name, as the pitch fields of the
// dialogs hold them.
namespace qs {

// 0 to 6 for "C" to "B" (exact, case counts); -1 for anything else.
int NoteLetterIndex(std::string_view text);

// The number the text starts with; -1 when it starts with none. A number
// beyond the int range throws std::out_of_range("stoi argument out of range").
int ParseNumberOrMinusOne(std::string_view text);

} // namespace qs
