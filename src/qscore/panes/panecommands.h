#pragma once

#include <functional>

namespace qs {

// How a pane reaches the main window's commands without knowing the window:
// it posts a command id, which runs once the click that sent it has finished
// and passes the command's enabler like any other source, so a button never
// asks first and never shows disabled.
struct PaneCommands {
    std::function<void(int id)> post;

    void Post(int id) const
    {
        if (post) post(id);
    }
};

} // namespace qs
