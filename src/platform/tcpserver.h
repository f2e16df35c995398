#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/iserver.h"

namespace platform {

// A TCP listener on the loopback address: every chunk a client sends (up to
// 1024 bytes, no framing) is echoed back unchanged and then handed to the
// callback as text, on the listener's own thread. Connections beyond the
// limit are closed as soon as they are accepted. Nothing the callback throws
// leaves the listener's thread.
class TcpServer : public IServer {
public:
    using Callback = std::function<void(std::string)>;
    static constexpr std::size_t kChunkSize = 1024;
    static constexpr int kDefaultMaxConnections = 16;

    // Binds 127.0.0.1 at the port (0 lets the system choose one) and starts the
    // thread. Throws std::exception when the port cannot be used.
    TcpServer(int port, Callback callback, int maxConnections = kDefaultMaxConnections);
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
