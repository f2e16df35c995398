#pragma once

#include <filesystem>

namespace qs::architecture {

// The repository the tests read, as the build names it.
inline const std::filesystem::path kSourceRoot{QS_SOURCE_ROOT};

} // namespace qs::architecture
