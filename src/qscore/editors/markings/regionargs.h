#pragma once

namespace qs::dlg {

// The Repeat Region dialog's record: the checked button of the Number group,
// 0 for "None", else the ending's number 1 to 4; -1 when none is checked.
struct RegionArgs {
    int number{};
};

inline constexpr int kRegionDialogId = 4063;

} // namespace qs::dlg
