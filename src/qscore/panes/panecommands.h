#pragma once

#include <functional>

namespace qs {

// How a pane reaches the main window's commands without knowing the window:
// it posts a command id, which runs once the click that sent it has finished
// and passes the command's enabler like any other source, and it asks whether
// the command may run now, so that a refused command's button shows disabled.
struct PaneCommands {
    std::function<void(int id)> post;
    std::function<bool(int id)> isEnabled;

    void Post(int id) const
    {
        if (post) post(id);
    }
    // Without a window to ask, nothing may run.
    [[nodiscard]] bool IsEnabled(int id) const { return isEnabled && isEnabled(id); }
};

} // namespace qs
