#pragma once

// Template of a dialog's record: copy to src/qscore/editors/<kind folder>/<kind>args.h
// and replace Widget. Plain fields as the dialog shows them; no Qt.

#include <string>

namespace qs::dlg {

// The Edit Widget dialog's record: where the object stands and its size.
struct WidgetArgs {
    std::string beat;
    int size{};
};

// An id no other dialog uses (grep DialogId); registerdialogs.cpp runs the Qt dialog by it.
inline constexpr int kWidgetDialogId = 4999;

} // namespace qs::dlg
