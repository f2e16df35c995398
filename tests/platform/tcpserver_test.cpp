#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tcpserver.h"

namespace {

using namespace std::chrono_literals;

// Waits bound only a hang: a busy machine may take long, a right one never
// waits this long.
constexpr auto kHang = 60s;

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

    // What arrives, until `size` bytes came; empty when the peer closed.
    std::string Receive(std::size_t size) const
    {
        std::string received;
        const auto until = std::chrono::steady_clock::now() + kHang;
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

    // Whether the peer closes the connection (whatever it sends first is dropped).
    bool Closed(std::chrono::steady_clock::time_point until = std::chrono::steady_clock::now() + kHang) const
    {
        while (std::chrono::steady_clock::now() < until) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            char buffer[4096];
            if (::recv(m_fd, buffer, sizeof buffer, 0) <= 0) return true;
        }
        return false;
    }

private:
    int m_fd;
};

// The texts the listener handed on, safe to read from the test's thread.
class Received {
public:
    // Takes every text for a command.
    bool Add(std::string text)
    {
        const std::scoped_lock lock(m_mutex);
        m_texts.push_back(std::move(text));
        m_changed.notify_all();
        return true;
    }
    std::vector<std::string> WaitForBytes(std::size_t bytes)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kHang, [&] { return Total() >= bytes; });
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
    platform::TcpServer server(0, [&](std::string text) { return received.Add(std::move(text)); });
    Client client(server.GetPort());
    client.Send("refresh\r\n  ");
    EXPECT_EQ(client.Receive(11), "refresh\r\n  ");
    EXPECT_EQ(received.WaitForBytes(11), std::vector<std::string>{"refresh\r\n  "});
}

TEST(TcpServer, LongTextArrivesInChunksOfAtMost1024Bytes)
{
    Received received;
    platform::TcpServer server(0, [&](std::string text) { return received.Add(std::move(text)); });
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
    platform::TcpServer server(0, [&](std::string text) -> bool {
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

TEST(TcpServer, ANewcomerFindingEveryPlaceTakenPushesOutThePeerLongestWithoutACommand)
{
    // Otherwise sixteen peers that each send a command now and then would
    // keep every other peer out for good.
    Received received;
    platform::TcpServer server(0, [&](std::string text) { return received.Add(std::move(text)); });
    std::vector<std::unique_ptr<Client>> peers;
    for (int i = 0; i < 16; ++i) peers.push_back(std::make_unique<Client>(server.GetPort()));
    // The first opened sends its command last: the second has gone longest without one.
    std::vector<std::size_t> order(16);
    std::iota(order.begin(), order.end(), 1);
    order.back() = 0;
    std::size_t bytes = 0;
    for (const auto i : order) {
        peers[i]->Send("cmd");
        ASSERT_EQ(peers[i]->Receive(3), "cmd") << i;
        received.WaitForBytes(bytes += 3);
    }

    Client newcomer(server.GetPort());
    newcomer.Send("cmd");
    EXPECT_EQ(newcomer.Receive(3), "cmd") << "the newcomer gets in";
    EXPECT_TRUE(peers[1]->Closed()) << "in place of the peer longest without a command";
    for (const auto i : order) {
        if (i == 1) continue;
        peers[i]->Send("cmd");
        EXPECT_EQ(peers[i]->Receive(3), "cmd") << i << " keeps its place";
    }
}

TEST(TcpServer, PortInUseOrOutOfRangeThrows)
{
    const auto none = [](std::string) { return true; };
    platform::TcpServer server(0, none);
    EXPECT_ANY_THROW(platform::TcpServer(server.GetPort(), none));
    EXPECT_ANY_THROW(platform::TcpServer(70000, none));
}

TEST(TcpServer, IdlePeersAreClosedWhenTheirTimeForACommandRunsOut)
{
    platform::TcpServer server(0, [](std::string) { return true; }, {.commandTime = 300ms});
    std::vector<std::unique_ptr<Client>> idle;
    for (int i = 0; i < 16; ++i) idle.push_back(std::make_unique<Client>(server.GetPort()));
    const auto giveUp = std::chrono::steady_clock::now() + kHang;
    for (const auto& client : idle) EXPECT_TRUE(client->Closed(giveUp));
}

// Sends a blank at each step until the listener closes the connection; how
// long that took from `opened`, or nothing when it never closed.
std::optional<std::chrono::milliseconds>
TrickleUntilClosed(const Client& client, std::chrono::steady_clock::time_point opened, std::chrono::milliseconds step)
{
    const auto giveUp = std::chrono::steady_clock::now() + kHang;
    while (std::chrono::steady_clock::now() < giveUp) {
        client.Send(" ");
        if (client.Receive(1).empty()) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened);
        }
        std::this_thread::sleep_for(step);
    }
    return std::nullopt;
}

TEST(TcpServer, APeerTricklingBytesIsClosedWhenItsTimeForACommandRunsOut)
{
    constexpr auto kCommandTime = 300ms;
    platform::TcpServer server(0, [](std::string text) { return text.starts_with("cmd"); },
                               {.commandTime = kCommandTime});
    // Taken before connecting: the listener cannot start the peer's time any earlier.
    const auto opened = std::chrono::steady_clock::now();
    Client trickler(server.GetPort());
    const auto closed = TrickleUntilClosed(trickler, opened, 30ms);
    ASSERT_TRUE(closed.has_value()) << "a blank now and then does not keep a place";
    EXPECT_GE(*closed, kCommandTime) << "but the peer has its whole time";
}

TEST(TcpServer, EachCommandGivesThePeerItsTimeAgain)
{
    constexpr auto kCommandTime = 1s;
    platform::TcpServer server(0, [](std::string text) { return text.starts_with("cmd"); },
                               {.commandTime = kCommandTime});
    Client talker(server.GetPort());
    talker.Send("cmd");
    ASSERT_EQ(talker.Receive(3), "cmd");
    // The listener took the peer in before it answered, so its first time has
    // run out well before the last of these commands.
    const auto answered = std::chrono::steady_clock::now();
    for (int i = 0; std::chrono::steady_clock::now() - answered < 2 * kCommandTime; ++i) {
        std::this_thread::sleep_for(20ms);
        talker.Send("cmd");
        ASSERT_EQ(talker.Receive(3), "cmd") << "command " << i;
    }
}

TEST(TcpServer, APeerSendingNoCommandIsClosedAfterTheLimitAndCommandsKeepOneOpen)
{
    platform::TcpServer server(0, [](std::string text) { return text.starts_with("cmd"); },
                               {.bytesWithoutCommand = 2000});
    Client babbler(server.GetPort());
    const std::string junk(1000, 'j');
    std::string echoed;
    for (int i = 0; i < 5; ++i) {
        babbler.Send(junk);
        echoed += babbler.Receive(junk.size());
    }
    EXPECT_LE(echoed.size(), 2000 + platform::TcpServer::kChunkSize) << "more than 2000 bytes without a command";
    EXPECT_TRUE(babbler.Closed());

    Client talker(server.GetPort());
    for (int i = 0; i < 5; ++i) {
        talker.Send(junk);
        EXPECT_EQ(talker.Receive(junk.size()), junk) << i;
        talker.Send("cmd");
        EXPECT_EQ(talker.Receive(3), "cmd") << i;
    }
}

TEST(TcpServer, ListensOnTheLoopbackAddressOnly)
{
    platform::TcpServer server(0, [](std::string) { return true; });
    // The kernel's table of TCP sockets: local address and port in hexadecimal, then the state (0A listening).
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::vector<std::string> listening;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const auto colon = local.find(':');
        if (state == "0A" && colon != std::string::npos &&
            std::stoi(local.substr(colon + 1), nullptr, 16) == server.GetPort()) {
            listening.push_back(local.substr(0, colon));
        }
    }
    EXPECT_EQ(listening, std::vector<std::string>{"0100007F"}) << "127.0.0.1, and no other address";
}

} // namespace
