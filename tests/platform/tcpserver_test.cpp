#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/tcpserver.h"

namespace {

using namespace std::chrono_literals;

// A blocking client of the loopback listener.
class Client {
public:
    explicit Client(int port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("connect failed");
    }
    ~Client() { ::close(m_fd); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // MSG_NOSIGNAL: a peer that closed at once must not end the test with SIGPIPE.
    void Send(const std::string& text) const { ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL); }

    // Whatever arrives within the wait, up to `size` bytes; empty when the peer closed.
    std::string Receive(std::size_t size) const
    {
        std::string received;
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (received.size() < size && std::chrono::steady_clock::now() < until) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            char buffer[4096];
            const auto n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        return received;
    }

private:
    int m_fd;
};

// The texts the listener handed on, safe to read from the test's thread.
class Received {
public:
    void Add(std::string text)
    {
        const std::scoped_lock lock(m_mutex);
        m_texts.push_back(std::move(text));
        m_changed.notify_all();
    }
    std::vector<std::string> WaitForBytes(std::size_t bytes)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, 5s, [&] { return Total() >= bytes; });
        return m_texts;
    }

private:
    std::size_t Total() const
    {
        std::size_t total = 0;
        for (const auto& text : m_texts) total += text.size();
        return total;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
};

TEST(TcpServer, EchoesEachChunkAndHandsItOn)
{
    Received received;
    platform::TcpServer server(0, [&](std::string text) { received.Add(std::move(text)); });
    Client client(server.GetPort());
    client.Send("refresh\r\n  ");
    EXPECT_EQ(client.Receive(11), "refresh\r\n  ");
    EXPECT_EQ(received.WaitForBytes(11), std::vector<std::string>{"refresh\r\n  "});
}

TEST(TcpServer, LongTextArrivesInChunksOfAtMost1024Bytes)
{
    Received received;
    platform::TcpServer server(0, [&](std::string text) { received.Add(std::move(text)); });
    Client client(server.GetPort());
    const std::string text(1500, 'a');
    client.Send(text);
    EXPECT_EQ(client.Receive(text.size()), text);
    const auto texts = received.WaitForBytes(text.size());
    EXPECT_GE(texts.size(), 2U);
    for (const auto& chunk : texts) EXPECT_LE(chunk.size(), platform::TcpServer::kChunkSize);
}

TEST(TcpServer, ThrowingCallbackDoesNotEndTheListener)
{
    Received received;
    platform::TcpServer server(0, [&](std::string text) {
        received.Add(text);
        throw std::runtime_error("bad command");
    });
    Client first(server.GetPort());
    first.Send("one");
    EXPECT_EQ(first.Receive(3), "one");
    received.WaitForBytes(3);
    Client second(server.GetPort());
    second.Send("two");
    EXPECT_EQ(second.Receive(3), "two");
}

TEST(TcpServer, ConnectionsBeyondTheLimitAreClosed)
{
    platform::TcpServer server(
        0, [](std::string) {}, 2);
    Client first(server.GetPort());
    Client second(server.GetPort());
    first.Send("1");
    second.Send("2");
    EXPECT_EQ(first.Receive(1), "1");
    EXPECT_EQ(second.Receive(1), "2");
    Client third(server.GetPort());
    third.Send("3");
    EXPECT_EQ(third.Receive(1), ""); // closed without an answer
}

TEST(TcpServer, PortInUseOrOutOfRangeThrows)
{
    platform::TcpServer server(0, [](std::string) {});
    EXPECT_ANY_THROW(platform::TcpServer(server.GetPort(), [](std::string) {}));
    EXPECT_ANY_THROW(platform::TcpServer(70000, [](std::string) {}));
}

} // namespace
