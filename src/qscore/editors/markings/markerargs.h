#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kMarkerDialogId = 4054;

// The Marker Position dialog: where a play or record marker stands, as bar:beat:tick.
struct MarkerArgs {
    std::string beat;
};

} // namespace qs::dlg
