#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kClefDialogId = 4003;

// The Clef dialog's record: the clef's size on the page in percent of the
// stave's normal clef, as typed.
struct ClefArgs {
    std::string displaySize;
};

} // namespace qs::dlg
