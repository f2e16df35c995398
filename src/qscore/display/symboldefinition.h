#pragma once

#include <string>

namespace qs {

// A symbol of the user's own: a text drawn in a chosen font, size and offset.
class SymbolDefinition {
public:
    std::string name;
    // The text drawn, UTF-8.
    std::string string;
    std::wstring font;
    int pointSize{};
    int xOffset{};
    int yOffset{};
};

} // namespace qs
