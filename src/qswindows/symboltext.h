#pragma once

#include <string>

namespace qs::win {

// The text that draws a music font's character: its low 8 bits as a code
// point of the private block, where symbol fonts keep their glyphs.
std::string SymbolText(int characterCode);

} // namespace qs::win
