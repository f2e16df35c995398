#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kAccidentDialogId = 4045;

// The Edit Accidental dialog's record.
struct AccidentArgs {
    double offset{}; // horizontal offset of the accidental, in the active units
    bool showAccidental{};
    std::string units; // the active units' name, shown beside the offset
};

} // namespace qs::dlg
