#pragma once

#include <string>

namespace qs::dlg {

// The warning dialog's transfer record.
struct WarningArgs {
    // The question or message shown.
    std::string text;
    // "Don't show me this message again", as the user left it.
    bool dontShowAgain{false};
    // The dialog's title; empty keeps the dialog's own ("Quillstave Vododava").
    std::string caption;
};

// The dialog's id with the user interaction; its record is a WarningArgs*.
inline constexpr int kWarningDialogId = 4071;

} // namespace qs::dlg
