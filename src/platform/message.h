#pragma once

#include <cstdint>

namespace platform {

// Names a window that messages can be posted to; 0 names none.
using WindowHandle = std::uint32_t;

// A posted window message.
struct Message {
    WindowHandle target{};
    unsigned msg{};
    std::uintptr_t wParam{};
    std::intptr_t lParam{};

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace platform
