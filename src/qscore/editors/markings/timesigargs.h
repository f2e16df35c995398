#pragma once

namespace qs::dlg {

// The Time Signature dialog's record: beats to a bar and the beat's note value.
struct TimeSigArgs {
    int numerator{};
    int denominator{};
};

inline constexpr int kTimeSigDialogId = 4066;

} // namespace qs::dlg
