#pragma once

#include <string>

namespace qs::dlg {

// The Tuplet dialog's record: the number the bracket shows, the number of
// ordinary notes in whose time they play, and whether the bracket shows.
struct TupletArgs {
    std::string noOfNotes;
    std::string span;
    bool visible{};
};

inline constexpr int kTupletDialogId = 4072;

} // namespace qs::dlg
