#pragma once

namespace qs::dlg {

inline constexpr int kReplicateDialogId = 4036;

// Replicate: the clipboard's music pasted `count` times from the insertion
// marker, each copy `bars` bars and `beats` beats after the one before.
struct ReplicateArgs {
    int bars{0};
    int beats{0};
    int count{0};
};

} // namespace qs::dlg
