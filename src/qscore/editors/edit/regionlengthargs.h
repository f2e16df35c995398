#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kDeleteRegionDialogId = 4013;
inline constexpr int kInsertRegionDialogId = 4019;

// The record of the Insert and Delete region dialogs: the length as
// bars:beats:ticks and which staves it applies to (0 the current stave, 1
// every stave).
struct RegionLengthArgs {
    std::string length;
    int staves{0};
};

} // namespace qs::dlg
