#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kGotoDialogId = 4051;

// Go To's entry split as the dialog shows it: the number's digits as typed
// (possibly none) and whether it names a page or a bar.
struct GotoArgs {
    std::string number;
    bool isPage{true};
};

} // namespace qs::dlg
