#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kShiftDialogId = 4040;

// The Shift dialog's record: how many bars and beats the selection moves,
// as typed; negative moves it earlier.
struct ShiftArgs {
    std::string bars{"0"};
    std::string beats{"0"};
};

} // namespace qs::dlg
