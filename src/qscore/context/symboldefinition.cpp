/*
 * Lays one symbol list over another by name, sharing the definition objects rather than copying
 * them.
 */
#include "qscore/context/symboldefinition.h"

#include <algorithm>

namespace qs {

void MergeSymbolDefinitions(SymbolDefinitions& into, const SymbolDefinitions& user)
{
    for (const auto& definition : user) {
        // The search covers entries added by this loop, so of two user definitions with one name
        // the later stays.
        const auto same =
            std::ranges::find_if(into, [&](const auto& existing) { return existing->name == definition->name; });
        if (same != into.end()) {
            *same = definition;
        } else {
            into.push_back(definition);
        }
    }
}

} // namespace qs
