/*
 * Carries messages from posting threads to window handlers through a deque, with a hash set beside
 * it that spots duplicates. One mutex guards the handlers, both containers and the wake flag. It
 * is released before the wake function or a handler runs, so either may call back into the queue
 * without deadlock.
 */
#include "platform/messagequeue.h"

#include <algorithm>
#include <utility>

namespace platform {

MessageQueue::MessageQueue(std::function<void()> wake) : m_wake(std::move(wake)) {}

WindowHandle MessageQueue::Register(Handler handler)
{
    std::lock_guard lock(m_mutex);
    const WindowHandle handle = m_nextHandle++;
    m_handlers.emplace(handle, std::move(handler));
    return handle;
}

void MessageQueue::Unregister(WindowHandle target)
{
    std::lock_guard lock(m_mutex);
    m_handlers.erase(target);
    // Both containers must lose the same messages, since the set mirrors the deque.
    std::erase_if(m_pending, [target](const Message& m) { return m.target == target; });
    std::erase_if(m_waiting, [target](const Message& m) { return m.target == target; });
}

bool MessageQueue::PostMessage(WindowHandle target, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_handlers.contains(target)) return false;
        const Message message{target, msg, wParam, lParam};
        if (!m_waiting.insert(message).second) return true;
        m_pending.push_back(message);
        if (m_wakeAsked) return true;
        m_wakeAsked = true;
    }
    if (m_wake) m_wake();
    return true;
}

int MessageQueue::DispatchPending()
{
    std::deque<Message> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_pending);
        // Emptied together with the deque, so a handler that posts the very message it is handling
        // gets it queued for the next call.
        m_waiting.clear();
        m_wakeAsked = false;
    }
    int delivered = 0;
    for (const Message& message : batch) {
        Handler handler;
        {
            // Looked up for each message: an earlier handler may have closed this window.
            std::lock_guard lock(m_mutex);
            const auto it = m_handlers.find(message.target);
            if (it == m_handlers.end()) continue;
            // Copied, because a handler may unregister its own window and so erase the map entry
            // while it runs.
            handler = it->second;
        }
        handler(message);
        ++delivered;
    }
    return delivered;
}

std::size_t MessageQueue::MessageHash::operator()(const Message& m) const noexcept
{
    // The target fills the upper half and the message the lower: target 2 with message 5 hashes
    // 0x200000005.
    std::size_t hash = std::hash<std::uint64_t>{}((std::uint64_t{m.target} << 32) | m.msg);
    for (const std::size_t part : {std::hash<std::uintptr_t>{}(m.wParam), std::hash<std::intptr_t>{}(m.lParam)})
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::size_t MessageQueue::PendingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

} // namespace platform
