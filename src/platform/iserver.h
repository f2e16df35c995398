#pragma once

namespace platform {

// A listener that runs on a thread of its own until it is stopped.
class IServer {
public:
    virtual ~IServer() = default;

    // Ends the listener's loop; work still pending is abandoned.
    virtual void Stop() = 0;
    // Waits for the listener's thread to end.
    virtual void Join() = 0;
};

} // namespace platform
