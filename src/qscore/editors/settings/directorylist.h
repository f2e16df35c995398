#pragma once

#include <filesystem>
#include <functional>

#include "qscore/editors/settings/listboxargs.h"

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

// Where a support list is looked for when it is missing from the support
// folder: the path the user chooses (or the one given back unchanged).
using FindSupportFile = std::function<std::filesystem::path(const std::filesystem::path& expected)>;

// Show Directories: every folder and file the program works with, the
// support lists and the user's own copies, each missing file marked.
[[nodiscard]] ListBoxArgs ListDirectories(const IQSContext& context, const FindSupportFile& findSupportFile);

} // namespace qs::dlg
