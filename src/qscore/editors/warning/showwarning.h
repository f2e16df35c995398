#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// Runs the warning dialog through the user interaction: (OK pressed, "don't
// show again" ticked). Anything but OK gives (false, false).
[[nodiscard]] std::pair<bool, bool> RunWarningDlg(platform::IUserInteraction& interaction, const std::string& caption,
                                                  const std::string& text);

// A question the user may switch off. Switched off (isEnabled false), it
// counts as answered yes and nothing is shown. Otherwise Cancel answers no;
// OK answers yes, and with the box ticked first switches the question off
// through setEnabled(false). An empty isEnabled counts as switched on, an
// empty setEnabled stores nothing.
bool ShowWarning(platform::IUserInteraction& interaction, const std::string& caption, const std::string& text,
                 const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled);

} // namespace qs::dlg
