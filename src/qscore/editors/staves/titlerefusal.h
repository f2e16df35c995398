#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qs::dlg {

// Why a title cannot be taken, asked by a dialog on OK before anything else,
// so that the title is mended where it is typed. Empty: no title check.
using TitleRefusal = std::function<std::optional<std::string>(const std::string& title)>;

} // namespace qs::dlg
