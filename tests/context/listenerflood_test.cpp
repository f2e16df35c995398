// Whatever peers on this machine send the listener, the log stays within its
// limit and the listener keeps a place for a peer that sends commands.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/logger.h"
#include "platform/tcpserver.h"
#include "qscore/context/listenermessage.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Waits bound only a hang: a busy machine may take long, a right one never
// waits this long.
constexpr auto kHang = 60s;

// A peer of the loopback listener that neither blocks nor waits for long.
class Peer {
public:
    explicit Peer(int port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer() { ::close(m_fd); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Sends what it can and reads whatever came back; false once the listener closed.
    bool Babble(const std::string& text)
    {
        if (!m_connected) return false;
        if (::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) return false;
        for (pollfd ready{m_fd, POLLIN, 0}; ::poll(&ready, 1, 10) > 0;) {
            char buffer[4096];
            if (::recv(m_fd, buffer, sizeof buffer, 0) <= 0) return false;
        }
        return true;
    }

    // The echo of a command; empty when the listener closed.
    std::string Ask(const std::string& command)
    {
        if (!m_connected || ::send(m_fd, command.data(), command.size(), MSG_NOSIGNAL) < 0) return {};
        std::string echo;
        const auto until = std::chrono::steady_clock::now() + kHang;
        while (echo.size() < command.size() && std::chrono::steady_clock::now() < until) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) continue;
            char buffer[256];
            const auto n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            echo.append(buffer, static_cast<std::size_t>(n));
        }
        return echo;
    }

private:
    int m_fd;
    bool m_connected{false};
};

class ListenerFlood : public ::testing::Test {
protected:
    ~ListenerFlood() override { logger::InitLogger("", "error", false, false); }

    std::uintmax_t Size(const fs::path& path) const { return fs::exists(path) ? fs::file_size(path) : 0; }

    qs::test::TempFolder folder;
    const fs::path log = folder / "Quillstave.log";
};

TEST_F(ListenerFlood, JunkFromEveryPlaceKeepsTheLogInItsLimitAndLetsTheSeventeenthPeerIn)
{
    constexpr std::uintmax_t kLimit = 16 * 1024;
    logger::InitLogger(log.string(), "info", true, false, kLimit);
    // The file starts afresh when it is full: what was refused is counted here.
    const qs::test::LogCapture capture;
    // A peer without a command is closed only after the usual 30 seconds: here it is the junk that closes them.
    platform::TcpServer server(0, [](std::string text) { return qs::MakeListenerMessage(text).has_value(); });

    // Sixteen peers take every place and send junk; each one the listener
    // closes is replaced, until every place has been taken three times.
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < 16; ++i) peers.push_back(std::make_unique<Peer>(server.GetPort()));
    const std::string junk = "{\"\n" + std::string(1000, 'x') + "\n" + std::string(200, '\x01');
    constexpr int kReplacements = 32;
    int replaced = 0;
    const auto giveUp = std::chrono::steady_clock::now() + kHang;
    while (replaced < kReplacements && std::chrono::steady_clock::now() < giveUp) {
        for (auto& peer : peers) {
            if (peer->Babble(junk)) continue;
            peer = std::make_unique<Peer>(server.GetPort());
            ++replaced;
        }
    }
    EXPECT_GE(replaced, kReplacements) << "every peer that sends only junk is closed";
    // The last ones go on until the listener has had enough of them too.
    while (!peers.empty() && std::chrono::steady_clock::now() < giveUp) {
        std::erase_if(peers, [&](const auto& peer) { return !peer->Babble(junk); });
    }
    EXPECT_TRUE(peers.empty()) << "every peer that sends only junk is closed";

    Peer seventeenth(server.GetPort());
    EXPECT_EQ(seventeenth.Ask("refresh"), "refresh") << "a peer with a command gets in";

    logger::FlushLogger();
    EXPECT_LE(Size(log), kLimit);
    const std::regex kRecordStart("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d <[A-Z]{4}> ");
    int refusals = 0;
    std::ifstream written(log);
    for (std::string line; std::getline(written, line);) {
        EXPECT_EQ(line.find(std::string(100, 'x')), std::string::npos) << "a received text is shown only in part";
        EXPECT_TRUE(std::regex_search(line, kRecordStart)) << "a received line end starts no line: " << line;
    }
    for (const auto& record : capture.Records()) {
        if (record.message.find("while parsing") != std::string::npos) ++refusals;
    }
    EXPECT_GT(refusals, 0);
}

} // namespace
