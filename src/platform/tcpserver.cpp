#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
// Asio completes a handler inside a standalone fence, which GCC warns that
// ThreadSanitizer does not model. The listener's handlers all run on its one
// thread, so no handler's data crosses threads through that fence.
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "platform/tcpserver.h"

#include <array>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility> // before Asio, whose coroutine header needs std::exchange and does not include it

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "common/logger.h"

namespace platform {
namespace {

using boost::asio::ip::tcp;

class Session;

// The open connections, shared by the acceptor and every session: the one
// that has gone longest without a command (counted from its opening) first.
using OpenConnections = std::list<Session*>;

bool CallSafely(const TcpServer::Callback& callback, std::string text)
{
    // The callback belongs to the user interface; whatever it throws must not
    // end the listener's loop.
    try {
        return callback(std::move(text));
    } catch (const std::exception& e) {
        QS_LOG(error) << "error " << e.what() << " while handling a listener command";
    } catch (...) {
        QS_LOG(error) << "unknown error while handling a listener command";
    }
    return false;
}

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::shared_ptr<OpenConnections> open, const TcpServer::Limits& limits)
        : m_socket(std::move(socket)),
          m_deadline(m_socket.get_executor()),
          m_open(std::move(open)),
          m_place(m_open->insert(m_open->end(), this)),
          m_limits(limits)
    {}
    ~Session() { LeavePlace(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start(TcpServer::Callback callback)
    {
        WatchDeadline();
        DoRead(std::move(callback));
    }

    // Ends the connection at once and gives up its place; what is pending
    // completes with an error and lets the session go.
    void Close()
    {
        LeavePlace();
        m_deadline.cancel();
        boost::system::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
    }

private:
    void DoRead(TcpServer::Callback callback)
    {
        m_socket.async_read_some(boost::asio::buffer(m_buffer),
                                 [self = shared_from_this(), callback = std::move(callback)](
                                     const boost::system::error_code& ec, std::size_t length) mutable {
                                     if (ec) {
                                         self->Close();
                                         return;
                                     }
                                     self->DoWrite(length, std::move(callback));
                                 });
    }

    void DoWrite(std::size_t length, TcpServer::Callback callback)
    {
        boost::asio::async_write(m_socket, boost::asio::buffer(m_buffer, length),
                                 [self = shared_from_this(), length, callback = std::move(callback)](
                                     const boost::system::error_code& ec, std::size_t /*written*/) mutable {
                                     const bool command =
                                         CallSafely(callback, std::string(self->m_buffer.data(), length));
                                     if (ec || !self->StillWelcome(length, command)) {
                                         self->Close();
                                         return;
                                     }
                                     self->DoRead(std::move(callback));
                                 });
    }

    // Counts the bytes since the last command; false once there are too many.
    // A command earns the connection a new deadline.
    bool StillWelcome(std::size_t length, bool command)
    {
        m_withoutCommand = command ? 0 : m_withoutCommand + length;
        if (command) {
            WatchDeadline();
            MoveToBackOfLine();
        }
        if (m_withoutCommand <= m_limits.bytesWithoutCommand) return true;
        QS_LOG(warning) << "listener closed a connection that sent " << m_withoutCommand << " bytes without a command";
        return false;
    }

    // (Re)starts the time the peer has for its next command. Bytes alone do
    // not restart it, so a peer that trickles one now and then cannot hold a
    // place; when it runs out the connection is closed, which ends the
    // pending read.
    void WatchDeadline()
    {
        m_deadline.expires_after(m_limits.commandTime);
        m_deadline.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
            if (ec) return; // restarted or cancelled
            // A command handled just as the time ran out restarted it, but
            // could no longer cancel this wait.
            if (self->m_deadline.expiry() > boost::asio::steady_timer::clock_type::now()) return;
            QS_LOG(info) << "listener closed a connection that sent no command for "
                         << self->m_limits.commandTime.count() << " ms";
            self->Close();
        });
    }

    // A command moves the connection to the end of the line of those that a
    // newcomer would push out.
    void MoveToBackOfLine()
    {
        if (m_place) m_open->splice(m_open->end(), *m_open, *m_place);
    }

    void LeavePlace()
    {
        if (!m_place) return;
        m_open->erase(*m_place);
        m_place.reset();
    }

    tcp::socket m_socket;
    boost::asio::steady_timer m_deadline;
    std::shared_ptr<OpenConnections> m_open;
    // Empty once closed, so that a closed connection is never pushed out again.
    std::optional<OpenConnections::iterator> m_place;
    TcpServer::Limits m_limits;
    std::size_t m_withoutCommand{0};
    std::array<char, TcpServer::kChunkSize> m_buffer{};
};

} // namespace

struct TcpServer::Impl {
    Impl(int port, Callback callback, const Limits& limits)
        : acceptor(io),
          callback(std::move(callback)),
          limits(limits)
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
                MakeRoom();
                std::make_shared<Session>(std::move(socket), open, limits)->Start(callback);
            }
            DoAccept();
        });
    }

    // Refusing newcomers while every place is taken would let sixteen peers
    // that each send a command now and then keep every other peer out for
    // good; so the one that has gone longest without a command goes instead.
    void MakeRoom()
    {
        if (open->empty() || static_cast<int>(open->size()) < limits.maxConnections) return;
        QS_LOG(warning) << "listener closed the connection longest without a command to let a new one in: "
                        << open->size() << " already open";
        open->front()->Close();
    }

    boost::asio::io_context io;
    tcp::acceptor acceptor;
    Callback callback;
    Limits limits;
    int boundPort{0};
    std::shared_ptr<OpenConnections> open{std::make_shared<OpenConnections>()};
};

TcpServer::TcpServer(int port, Callback callback, Limits limits)
    : m_impl(std::make_unique<Impl>(port, std::move(callback), limits))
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
