#pragma once

#include <functional>
#include <string>

namespace qs {

class IQSContext;

// A warning's own switch, a bool of the configuration (true, the default,
// shows it): read at every warning, so a change in the configuration counts
// from the next one, and written when the user ticks the box that stops it.
struct ConfigWarningSwitch {
    std::function<bool()> isEnabled;
    std::function<void(bool)> setEnabled;
};

[[nodiscard]] ConfigWarningSwitch MakeConfigWarningSwitch(IQSContext* context, std::string key);

} // namespace qs
