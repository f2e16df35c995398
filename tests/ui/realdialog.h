#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <any>
#include <functional>

#include "platform/iuserinteraction.h"
#include "qscore/editors/framework/transferrequest.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {

// Answers a command's dialog with the program's own dialog over the record
// the command handed the user interaction, shown and active, with the
// command's check, after `play` has worked it as the user would (keys, most
// of all). The answer is the dialog's: Ok only when it closed with OK.
template <class Dialog, class Args>
platform::Answer RunRealDialog(std::any& record, platform::IUserInteraction& ui,
                               const std::function<void(Dialog&)>& play)
{
    auto* request = dlg::RequestOf<Args>(record);
    if (request == nullptr || request->record == nullptr) {
        ADD_FAILURE() << "the command handed another record";
        return platform::Answer::Cancel;
    }
    Dialog dialog(nullptr, *request->record, ui);
    if (request->check) dialog.SetRecordCheck([request] { return request->check(*request->record); });
    dialog.SetupWindow();
    EXPECT_TRUE(ShowActive(dialog));
    play(dialog);
    QApplication::processEvents();
    return dialog.result() == QDialog::Accepted ? platform::Answer::Ok : platform::Answer::Cancel;
}

} // namespace qs::test
