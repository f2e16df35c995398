#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qs {

// A symbol of the user's own: a text in a font of their choice, placed like a
// music sign. Read from the symbol files and not changed afterwards.
class SymbolDefinition {
public:
    SymbolDefinition(std::string name, std::string font, std::string text, int pointSize, int xOffset, int yOffset);

    // The key by which placed symbols find their definition.
    const std::string& GetName() const { return m_name; }
    const std::string& GetFont() const { return m_font; }
    // The text drawn, UTF-8.
    const std::string& GetString() const { return m_string; }
    int GetPointSize() const { return m_pointSize; }
    int GetXOffset() const { return m_xOffset; }
    int GetYOffset() const { return m_yOffset; }

private:
    std::string m_name;
    std::string m_font;
    std::string m_string;
    int m_pointSize;
    int m_xOffset;
    int m_yOffset;
};

using SymbolDefinitions = std::vector<std::shared_ptr<SymbolDefinition>>;

// The user's definitions over the program's: each replaces, in its place, the
// first one of exactly the same name, or is added at the end.
void MergeSymbolDefinitions(SymbolDefinitions& into, const SymbolDefinitions& user);

} // namespace qs
