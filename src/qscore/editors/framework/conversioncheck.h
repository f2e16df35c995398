#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qs::dlg {

// The check a dialog runs on OK, made from the conversion its caller applies
// afterwards: the conversion's refusal keeps the dialog open with its message.
template <class Args, class Convert>
std::function<std::optional<std::string>(const Args&)> ConversionCheck(Convert convert)
{
    return [convert = std::move(convert)](const Args& args) -> std::optional<std::string> {
        const auto converted = convert(args);
        if (converted) return std::nullopt;
        return converted.error();
    };
}

} // namespace qs::dlg
