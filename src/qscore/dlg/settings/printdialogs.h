#pragma once

class QPrinter;

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// The system's print and printer setup dialogs, run through the user
// interaction like every other dialog, each over the main window's printer.
inline constexpr int kPrintDialogId = 24337;
inline constexpr int kPrinterSetupDialogId = 115;

struct PrintDialogRequest {
    QPrinter* printer{nullptr};
    // The pages the print dialog offers, from 1.
    int pageCount{1};
};

void RegisterPrintDialogs(platform::qt::QtUserInteraction& ui);

} // namespace qs::dlg
