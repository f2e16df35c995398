#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace qs {

// Keeps what anyone who can reach the listener sends from filling the log:
// records show only the start of a received text, and records about texts the
// listener refuses are written at most a few times a second, the next one
// saying how many were left out. Safe on any thread.
class ListenerLog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kShownBytes = 80;
    // A parser's message may quote what it read, but says first what is wrong.
    static constexpr std::size_t kShownErrorBytes = 240;
    static constexpr int kRefusalsPerSecond = 5;

    // The start of the text, cut at a character, with its length when it was cut.
    [[nodiscard]] static std::string Shown(std::string_view text, std::size_t most = kShownBytes);

    // Whether the records about one more refused text may be written now.
    [[nodiscard]] bool MayLogRefusal(Clock::time_point now);
    // How many refused texts went unlogged since the last call; counts from 0 again.
    [[nodiscard]] int TakeLeftOut();

    // The one the listener's commands log through.
    static ListenerLog& Process();

private:
    std::mutex m_mutex;
    Clock::time_point m_windowStart{};
    int m_inWindow{0};
    int m_leftOut{0};
};

} // namespace qs
