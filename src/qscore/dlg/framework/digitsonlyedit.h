#pragma once

class QLineEdit;
class QWidget;

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// An edit field that takes only digits as they are typed, named so that the
// dialog's tests find it.
[[nodiscard]] QLineEdit* MakeDigitsOnlyEdit(QWidget* parent, const char* name, platform::IUserInteraction& ui);

} // namespace qs::dlg
