#pragma once

#include <memory>
#include <vector>

#include "qscore/context/guitartabdefinition.h"

namespace qs::test {

// The chords of the guitar-tab list the program ships (support/qs_tabs.lst in
// the source tree), read as the program reads it at start-up. Empty when the
// list cannot be read, so a test that needs them fails on their absence.
[[nodiscard]] std::vector<std::shared_ptr<GuitarTabDefinition>> ShippedGuitarTabs();

} // namespace qs::test
