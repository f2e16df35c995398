#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qs {

// A symbol of the user's own: a text in a font of their choice, placed like a
// music sign. Read from the symbol files and not changed afterwards.
class SymbolDefinition {
public:
    // The key by which placed symbols find their definition.
    std::string name;
    // The text drawn, UTF-8.
    std::string string;
    // Face name, UTF-8.
    std::string font;
    int pointSize{};
    int xOffset{};
    int yOffset{};
};

using SymbolDefinitions = std::vector<std::shared_ptr<SymbolDefinition>>;

// The user's definitions over the program's: each replaces, in its place, the
// first one of exactly the same name, or is added at the end.
void MergeSymbolDefinitions(SymbolDefinitions& into, const SymbolDefinitions& user);

} // namespace qs
