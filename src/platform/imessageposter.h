#pragma once

#include <cstdint>

#include "platform/message.h"

namespace platform {

// Posts window messages: callable from any thread, delivered later on the
// user-interface thread, first in first out for each target.
class IMessagePoster {
public:
    virtual ~IMessagePoster() = default;

    // False when no window has the handle (the message is dropped).
    virtual bool PostMessage(WindowHandle target, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

} // namespace platform
