#pragma once

#include <string>

namespace qs::dlg {

// A validator whose refusal can be told as a line of text, so that a
// composite of several can join their reasons into one message.
class IHasErrorString {
public:
    virtual ~IHasErrorString() = default;
    [[nodiscard]] virtual std::string GetErrorString() const = 0;
};

} // namespace qs::dlg
