#pragma once

#include <QMessageBox>

#include "platform/messagebox.h"

namespace platform::qt {

// The sign a box shows for the icon asked for; none for a plain message.
[[nodiscard]] QMessageBox::Icon MessageBoxIcon(MessageIcon icon);

} // namespace platform::qt
