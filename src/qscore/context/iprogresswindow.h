#pragma once

#include <string>

namespace qs {

// A small window that tells the user a long piece of work is under way. It
// takes no input and closes when it is destroyed.
class IProgressWindow {
public:
    virtual ~IProgressWindow() = default;

    virtual void SetText(const std::string& text) = 0;
    // Called between two steps of the work: lets the window show and repaint.
    virtual void Step() = 0;
};

} // namespace qs
