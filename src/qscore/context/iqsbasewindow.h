#pragma once

#include <functional>
#include <string>

namespace qs {

// What editing code may ask of the main window without knowing it: a warning
// or question, answered with whether to go on.
class IQSBaseWindow {
public:
    // Whether the user may switch the warning off for later times.
    enum class CanDisableWarning : int {
        Yes = 0,
        No = 1,
    };

    virtual ~IQSBaseWindow() = default;
    virtual bool Warning(const std::string& text, CanDisableWarning canDisable, const std::function<bool()>& isEnabled,
                         const std::function<void(bool)>& setEnabled) = 0;
};

} // namespace qs
