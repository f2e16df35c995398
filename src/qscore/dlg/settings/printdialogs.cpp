/*
 * Registers two dialog handlers with the user interaction, one for printing and one for printer
 * setup. Both take a PrintDialogRequest pointer out of the std::any they are handed, run a modal
 * QPrintDialog over its printer and turn the result into Ok or Cancel. The settings the user
 * accepts stay in that printer, which the caller owns.
 */
#include "qscore/dlg/settings/printdialogs.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <any>

#include "platform/qt/qtuserinteraction.h"

namespace qs::dlg {
namespace {

PrintDialogRequest* RequestOf(std::any& record)
{
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The record
    // must hold exactly a PrintDialogRequest*; a request stored by value counts as none, and the
    // handlers then answer Cancel without showing a dialog.
    auto* request = std::any_cast<PrintDialogRequest*>(&record);
    return request != nullptr && *request != nullptr && (*request)->printer != nullptr ? *request : nullptr;
}

// The system's print dialog confirms with "Print"; in Printer Setup the same
// button only keeps the settings for the next print, and says so.
void LabelConfirmAsOk(QPrintDialog& dialog)
{
    for (auto* box : dialog.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* confirm = box->button(QDialogButtonBox::Ok)) confirm->setText("OK");
    }
}

platform::Answer AnswerOf(int result)
{
    return result == QDialog::Accepted ? platform::Answer::Ok : platform::Answer::Cancel;
}

} // namespace

void RegisterPrintDialogs(platform::qt::QtUserInteraction& ui)
{
    ui.RegisterDialog(kPrintDialogId, [](QWidget* owner, std::any& record) {
        PrintDialogRequest* request = RequestOf(record);
        if (request == nullptr) return platform::Answer::Cancel;
        QPrintDialog dialog(request->printer, owner);
        // Bounds the page range the user can type: with a pageCount of 12, pages 1 to 12.
        dialog.setMinMax(1, request->pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return AnswerOf(dialog.exec());
    });
    ui.RegisterDialog(kPrinterSetupDialogId, [](QWidget* owner, std::any& record) {
        PrintDialogRequest* request = RequestOf(record);
        if (request == nullptr) return platform::Answer::Cancel;
        QPrintDialog dialog(request->printer, owner);
        dialog.setWindowTitle("Printer Setup");
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        LabelConfirmAsOk(dialog);
        return AnswerOf(dialog.exec());
    });
}

} // namespace qs::dlg
