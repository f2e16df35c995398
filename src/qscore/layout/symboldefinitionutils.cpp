/*
 * Searches a definition list from the front, so the first of several equal names wins, and builds
 * the insertion on the exact search. Null entries are passed over.
 */
#include "qscore/layout/symboldefinitionutils.h"

#include <algorithm>

#include "common/textcase.h"

namespace qs::SymbolDefinitionUtils {

std::shared_ptr<SymbolDefinition> FindByName(const SymbolDefinitions& definitions, std::string_view name)
{
    const auto found = std::ranges::find_if(
        definitions, [name](const std::shared_ptr<SymbolDefinition>& entry) { return entry && entry->name == name; });
    return found != definitions.end() ? *found : nullptr;
}

std::shared_ptr<SymbolDefinition> FindByNameIgnoringCase(const SymbolDefinitions& definitions, std::string_view name)
{
    const auto found = std::ranges::find_if(definitions, [name](const std::shared_ptr<SymbolDefinition>& entry) {
        return entry && EqualsIgnoreCase(entry->name, name);
    });
    return found != definitions.end() ? *found : nullptr;
}

bool AddIfMissing(SymbolDefinitions& definitions, const SymbolDefinition& definition)
{
    // The exact search decides here, so "Coda" is still added when only "coda" is listed.
    if (FindByName(definitions, definition.name)) return false;
    // The list owns a new object, so later changes to the caller's definition don't reach it.
    definitions.push_back(std::make_shared<SymbolDefinition>(definition));
    return true;
}

} // namespace qs::SymbolDefinitionUtils
