#pragma once

#include <memory>
#include <string_view>

#include "qscore/context/symboldefinition.h"

namespace qs::SymbolDefinitionUtils {

// The first definition of exactly this name (letter case counts); empty when none.
std::shared_ptr<SymbolDefinition> FindByName(const SymbolDefinitions& definitions, std::string_view name);

// The first definition whose name matches, letter case aside (ASCII); empty when none.
std::shared_ptr<SymbolDefinition> FindByNameIgnoringCase(const SymbolDefinitions& definitions, std::string_view name);

// Adds a copy when no definition of that name is listed yet: a loaded song
// brings the symbols it uses without overriding the user's.
bool AddIfMissing(SymbolDefinitions& definitions, const SymbolDefinition& definition);

} // namespace qs::SymbolDefinitionUtils
