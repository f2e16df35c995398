#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/iuserinteraction.h"
#include "qscore/editors/framework/conversioncheck.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// Runs an editor's dialog over its record. Convert turns a confirmed record
// into the values to apply, or gives the message of the field that cannot be
// applied; it runs before the dialog closes, so a bad field keeps it open with
// its message. The converted values on OK; nothing on Cancel or when a record
// confirmed without the dialog's check (a scripted run) is still bad, whose
// message is shown then as the dialog shows it.
template <class Args, class Convert>
auto RunEditorDialog(platform::IUserInteraction& ui, int dialogId, Args& args, const Convert& convert)
    -> std::optional<typename std::invoke_result_t<const Convert&, const Args&>::value_type>
{
    if (RunTransferDialog<Args>(ui, dialogId, args, ConversionCheck<Args>(std::cref(convert))) != platform::Answer::Ok)
        return std::nullopt;
    auto converted = convert(args);
    if (!converted) {
        ShowValidatorMessage(ui, converted.error());
        return std::nullopt;
    }
    return std::move(*converted);
}

} // namespace qs::dlg
