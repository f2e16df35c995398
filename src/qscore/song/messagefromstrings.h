#pragma once

#include "platform/iuserinteraction.h"

namespace qs {

// Shows the string-table text `id` in a message box captioned with the
// program's name and edition. `style` combines the buttons (low four bits:
// 0 Ok ... 5 Retry/Cancel) and the icon (0x10 error ... 0x40 information).
platform::Answer ShowMessageFromStrings(platform::IUserInteraction& ui, int id, int style);

} // namespace qs
