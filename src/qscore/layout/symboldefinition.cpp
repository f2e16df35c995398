/*
 * Builds symbol definitions from moved-in strings and lays one list over another by exact name,
 * sharing the pointers instead of copying the definitions.
 */
#include "qscore/layout/symboldefinition.h"

#include <algorithm>
#include <utility>

namespace qs {

SymbolDefinition::SymbolDefinition(std::string name, std::string font, std::string text, int pointSize, int xOffset,
                                   int yOffset)
    : m_name(std::move(name)), m_font(std::move(font)), m_string(std::move(text)), m_pointSize(pointSize),
      m_xOffset(xOffset), m_yOffset(yOffset)
{
}

void MergeSymbolDefinitions(SymbolDefinitions& into, const SymbolDefinitions& user)
{
    for (const auto& definition : user) {
        // Entries appended earlier in this loop are searched too, so of two user definitions
        // sharing a new name the later one stays.
        const auto same = std::ranges::find_if(
            into, [&](const auto& existing) { return existing->GetName() == definition->GetName(); });
        if (same != into.end()) {
            *same = definition;
        } else {
            into.push_back(definition);
        }
    }
}

} // namespace qs
