#pragma once

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// Makes every dialog of the program runnable through the user interaction by its id.
void RegisterDialogs(platform::qt::QtUserInteraction& ui);

} // namespace qs::dlg
