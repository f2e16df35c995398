#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>

#include "platform/iuserinteraction.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/dlg/validator.h"

namespace qs::dlg {

// Runs an editor's dialog over its record and gives the converted values of
// the confirmed record, or nothing on Cancel. A field that does not convert
// keeps the dialog open with its message; the record is converted once more
// after OK, so a record confirmed without the dialog's check (a scripted run)
// is refused with its message as well, and nothing is applied.
template <class Args, class Values>
std::optional<Values> RunEventEditDialog(platform::IUserInteraction& ui, int dialogId, Args& args,
                                         const std::function<std::expected<Values, std::string>(const Args&)>& convert)
{
    const auto check = [&convert](const Args& confirmed) -> std::optional<std::string> {
        auto values = convert(confirmed);
        if (!values) return values.error();
        return std::nullopt;
    };
    if (RunTransferDialog<Args>(ui, dialogId, args, check) != platform::Answer::Ok) return std::nullopt;
    auto values = convert(args);
    if (!values) {
        ShowValidatorMessage(ui, values.error());
        return std::nullopt;
    }
    return std::move(*values);
}

} // namespace qs::dlg
