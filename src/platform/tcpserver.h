#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/iserver.h"

namespace platform {

// What a listener allows its peers.
struct TcpServerLimits {
    // Places for connections; a newcomer that finds every one taken takes
    // the place of the connection that has gone longest without a command.
    int maxConnections{16};
    // A connection that completes no command for this long, from when it
    // opened or from its last command, is closed: sending a byte now and then
    // does not keep it.
    std::chrono::milliseconds commandTime{std::chrono::seconds(30)};
    // A connection that sends more than this without a command is closed.
    std::size_t bytesWithoutCommand{4096};
};

// A TCP listener on the loopback address: every chunk a client sends (up to
// 1024 bytes, no framing) is echoed back unchanged and then handed to the
// callback as text, on the listener's own thread; the callback answers whether
// the text was a command. The connections are bounded, and so that no set of
// peers can keep others out, a newcomer that finds every place taken pushes
// out the connection that has gone longest without a command; a connection is
// also closed when it completes no command within the command time or sends
// more than a bounded number of bytes without a command among them. Nothing
// the callback throws leaves the listener's thread.
class TcpServer : public IServer {
public:
    using Callback = std::function<bool(std::string)>;
    static constexpr std::size_t kChunkSize = 1024;

    using Limits = TcpServerLimits;

    // Binds 127.0.0.1 at the port (0 lets the system choose one) and starts the
    // thread. Throws std::exception when the port cannot be used.
    TcpServer(int port, Callback callback, Limits limits = {});
    ~TcpServer() override;
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // The port actually bound.
    int GetPort() const;

    void Stop() override;
    void Join() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::thread m_thread;
};

} // namespace platform
