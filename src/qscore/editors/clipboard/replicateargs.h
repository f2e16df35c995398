#pragma once

namespace qs::dlg {

inline constexpr int kReplicateDialogId = 4036;
// Each copy reads and merges the clipboard's music whole: more copies than
// this would leave the program busy for as long as the user cares to wait.
inline constexpr int kMostReplicateCopies = 1000;

// Replicate: the clipboard's music pasted `count` times from the insertion
// marker, each copy `bars` bars and `beats` beats after the one before;
// `count` from 0 to kMostReplicateCopies.
struct ReplicateArgs {
    int bars{0};
    int beats{0};
    int count{0};
};

} // namespace qs::dlg
