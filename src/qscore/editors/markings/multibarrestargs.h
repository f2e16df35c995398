#pragma once

namespace qs::dlg {

// The Multi-bar Rest dialog's record: the number of bars the rest shows.
struct MultiBarRestArgs {
    int numberToShow{};
};

inline constexpr int kMultiBarRestDialogId = 4070;

} // namespace qs::dlg
