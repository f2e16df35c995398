/*
 * Shortens texts for the log and limits how often refusals are recorded, by counting them in a
 * window of one second that opens with the first admitted refusal. The counters are touched only
 * under the mutex.
 */
#include "qscore/context/listenerlog.h"

#include <fmt/format.h>

#include "common/utf8cut.h"

namespace qs {

std::string ListenerLog::Shown(std::string_view text, std::size_t most)
{
    if (text.size() <= most) return std::string(text);
    return fmt::format("{}... ({} bytes)", CutUtf8(text, most), text.size());
}

bool ListenerLog::MayLogRefusal(Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    if (m_inWindow == 0 || now - m_windowStart >= std::chrono::seconds(1)) {
        m_windowStart = now;
        m_inWindow = 0;
    }
    // With a limit of 5, the sixth call in the window returns false and is counted as left out.
    if (m_inWindow >= kRefusalsPerSecond) {
        ++m_leftOut;
        return false;
    }
    ++m_inWindow;
    return true;
}

int ListenerLog::TakeLeftOut()
{
    // Reading and zeroing under one lock loses no refusal that another thread counts meanwhile.
    const std::scoped_lock lock(m_mutex);
    const int leftOut = m_leftOut;
    m_leftOut = 0;
    return leftOut;
}

ListenerLog& ListenerLog::Process()
{
    static ListenerLog log;
    return log;
}

} // namespace qs
