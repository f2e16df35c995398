/*
 * Looks up chord definitions by name in a linear scan and appends copies of new ones, so names
 * added this way stay unique.
 */
#include "qscore/layout/guitartabdefinitionutils.h"

#include <algorithm>

namespace qs::GuitarTabDefinitionUtils {

std::shared_ptr<GuitarTabDefinition> FindByName(const Definitions& definitions, std::string_view name)
{
    // Null entries are skipped; the result shares ownership with the list, so changes through it
    // show there.
    const auto it = std::ranges::find_if(definitions, [&](const auto& d) { return d && d->name == name; });
    return it == definitions.end() ? nullptr : *it;
}

bool AddIfMissing(Definitions& definitions, const GuitarTabDefinition& definition)
{
    if (FindByName(definitions, definition.name)) return false;
    definitions.push_back(std::make_shared<GuitarTabDefinition>(definition));
    return true;
}

} // namespace qs::GuitarTabDefinitionUtils
