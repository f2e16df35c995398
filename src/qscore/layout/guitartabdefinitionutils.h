#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "qscore/context/guitartabdefinition.h"

namespace qs::GuitarTabDefinitionUtils {

using Definitions = std::vector<std::shared_ptr<GuitarTabDefinition>>;

// The first definition of exactly this name (letter case counts); empty when none.
std::shared_ptr<GuitarTabDefinition> FindByName(const Definitions& definitions, std::string_view name);

// Adds a copy when no definition of that name is listed yet: a loaded song
// brings the chords it uses without overriding the lists.
bool AddIfMissing(Definitions& definitions, const GuitarTabDefinition& definition);

} // namespace qs::GuitarTabDefinitionUtils
