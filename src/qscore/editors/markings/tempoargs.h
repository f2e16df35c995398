#pragma once

#include <string>

namespace qs::dlg {

// The Edit Tempo dialog's record: where the mark stands and its beats per minute.
struct TempoArgs {
    std::string beat;
    int tempo{};
};

inline constexpr int kTempoDialogId = 4065;

} // namespace qs::dlg
