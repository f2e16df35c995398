#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "platform/iuserinteraction.h"

namespace qs::dlg {

// What a dialog run carries through the user interaction: the caller's
// record and the check that a confirmed record must pass before the dialog
// closes (the same conversion the caller applies afterwards, so a value that
// cannot be applied keeps the dialog open instead).
template <class Args>
struct TransferRequest {
    Args* record{nullptr};
    std::function<std::optional<std::string>(const Args&)> check;
};

// Runs the dialog of that id over the record; Ok when the user confirmed.
template <class Args>
platform::Answer RunTransferDialog(platform::IUserInteraction& ui, int dialogId, Args& record,
                                   std::function<std::optional<std::string>(const Args&)> check = {})
{
    TransferRequest<Args> request{&record, std::move(check)};
    return ui.RunDialog(dialogId, &request);
}

// The request a dialog run carries, or null when it carries another record.
template <class Args>
TransferRequest<Args>* RequestOf(std::any& record)
{
    auto* request = std::any_cast<TransferRequest<Args>*>(&record);
    return request != nullptr ? *request : nullptr;
}

// The record a dialog run carries, or null when it carries another kind.
template <class Args>
Args* RecordOf(std::any& record)
{
    auto* request = RequestOf<Args>(record);
    return request != nullptr ? request->record : nullptr;
}

} // namespace qs::dlg
