#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
// Asio completes a handler inside a standalone fence, which GCC warns that
// ThreadSanitizer does not model. The listener's handlers all run on its one
// thread, so no handler's data crosses threads through that fence.
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "platform/tcpserver.h"

#include <array>
#include <stdexcept>
#include <utility> // before Asio, whose coroutine header needs std::exchange and does not include it

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "common/logger.h"

namespace platform {
namespace {

using boost::asio::ip::tcp;

// Shared by the acceptor and every session: how many connections are open.
struct ConnectionCount {
    int open{0};
};

void CallSafely(const TcpServer::Callback& callback, std::string text)
{
    // The callback belongs to the user interface; whatever it throws must not
    // end the listener's loop.
    try {
        callback(std::move(text));
    } catch (const std::exception& e) {
        QS_LOG(error) << "error " << e.what() << " while handling a listener command";
    } catch (...) {
        QS_LOG(error) << "unknown error while handling a listener command";
    }
}

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::shared_ptr<ConnectionCount> count)
        : m_socket(std::move(socket)),
          m_count(std::move(count))
    {
        ++m_count->open;
    }
    ~Session() { --m_count->open; }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start(TcpServer::Callback callback) { DoRead(std::move(callback)); }

private:
    void DoRead(TcpServer::Callback callback)
    {
        m_socket.async_read_some(boost::asio::buffer(m_buffer),
                                 [self = shared_from_this(), callback = std::move(callback)](
                                     const boost::system::error_code& ec, std::size_t length) mutable {
                                     if (ec) return;
                                     self->DoWrite(length, std::move(callback));
                                 });
    }

    void DoWrite(std::size_t length, TcpServer::Callback callback)
    {
        boost::asio::async_write(m_socket, boost::asio::buffer(m_buffer, length),
                                 [self = shared_from_this(), length, callback = std::move(callback)](
                                     const boost::system::error_code& ec, std::size_t /*written*/) mutable {
                                     CallSafely(callback, std::string(self->m_buffer.data(), length));
                                     if (!ec) self->DoRead(std::move(callback));
                                 });
    }

    tcp::socket m_socket;
    std::shared_ptr<ConnectionCount> m_count;
    std::array<char, TcpServer::kChunkSize> m_buffer{};
};

} // namespace

struct TcpServer::Impl {
    Impl(int port, Callback callback, int maxConnections)
        : acceptor(io),
          callback(std::move(callback)),
          maxConnections(maxConnections)
    {
        if (port < 0 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
        const tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(boost::asio::socket_base::max_listen_connections);
        boundPort = acceptor.local_endpoint().port();
    }

    void DoAccept()
    {
        acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (!ec) {
                if (count->open < maxConnections) {
                    std::make_shared<Session>(std::move(socket), count)->Start(callback);
                } else {
                    QS_LOG(warning) << "listener refused a connection: " << count->open << " already open";
                    boost::system::error_code ignored;
                    socket.close(ignored);
                }
            }
            DoAccept();
        });
    }

    boost::asio::io_context io;
    tcp::acceptor acceptor;
    Callback callback;
    int maxConnections;
    int boundPort{0};
    std::shared_ptr<ConnectionCount> count{std::make_shared<ConnectionCount>()};
};

TcpServer::TcpServer(int port, Callback callback, int maxConnections)
    : m_impl(std::make_unique<Impl>(port, std::move(callback), maxConnections))
{
    m_impl->DoAccept();
    m_thread = std::thread([impl = m_impl.get()] {
        try {
            impl->io.run();
        } catch (const std::exception& e) {
            QS_LOG(error) << "listener ended: " << e.what();
        }
    });
}

TcpServer::~TcpServer()
{
    Stop();
    Join();
}

int TcpServer::GetPort() const { return m_impl->boundPort; }

void TcpServer::Stop() { m_impl->io.stop(); }

void TcpServer::Join()
{
    if (m_thread.joinable()) m_thread.join();
}

} // namespace platform
