#pragma once

#include <string>

namespace qs {

// How one sign of the music font is drawn.
struct SymbolEntry {
    // Character code in its font; drawn as one single-byte character.
    int index{0};
    // Shift of the character, in percent of its measured width and height.
    int xOffsetAsPercent{0};
    int yOffsetAsPercent{0};
    // Empty: the main music font; any other text: the second music font.
    std::string fontName;

    friend bool operator==(const SymbolEntry&, const SymbolEntry&) = default;
};

} // namespace qs
