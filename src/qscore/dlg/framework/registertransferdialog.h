#pragma once

#include <QWidget>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/editors/framework/transferrequest.h"

namespace qs::dlg {

// Makes the dialog class the one the user interaction runs for that id. The
// dialog is built as Dialog(owner, record, user interaction).
template <class Dialog, class Args>
void RegisterTransferDialog(platform::qt::QtUserInteraction& ui, int dialogId)
{
    ui.RegisterDialog(dialogId, [&ui](QWidget* owner, std::any& record) {
        TransferRequest<Args>* request = RequestOf<Args>(record);
        if (request == nullptr || request->record == nullptr) return platform::Answer::Cancel;
        Dialog dialog(owner, *request->record, ui);
        if (request->check) dialog.SetRecordCheck([request] { return request->check(*request->record); });
        return dialog.Execute() == 1 ? platform::Answer::Ok : platform::Answer::Cancel;
    });
}

} // namespace qs::dlg
