#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/imessageposter.h"

namespace platform {

// The posted-message queue of the user-interface thread, without any window
// system: windows register a handler and get a handle; PostMessage may be
// called from any thread; DispatchPending, on the user-interface thread,
// delivers in posting order. A message that is already waiting (the same
// target, message and parameters) is not queued again: a peer that repeats a
// command faster than the window carries it out leaves one of it waiting, not
// a backlog the window would work through long after the peer stopped.
class MessageQueue : public IMessagePoster {
public:
    using Handler = std::function<void(const Message&)>;

    // wake is called on the posting thread when a post queues a message and no
    // earlier wake is still waiting for its DispatchPending, so that an event
    // loop knows to call it; it may be empty.
    explicit MessageQueue(std::function<void()> wake = {});

    WindowHandle Register(Handler handler);
    // Forgets the window and drops the messages still waiting for it.
    void Unregister(WindowHandle target);

    // True also when the same message was waiting already (and this one is dropped).
    bool PostMessage(WindowHandle target, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

    // Delivers the messages waiting when it is called; messages posted by the
    // handlers meanwhile wait for the next call. Returns how many were delivered.
    int DispatchPending();
    std::size_t PendingCount() const;

private:
    struct MessageHash {
        std::size_t operator()(const Message& m) const noexcept;
    };

    std::function<void()> m_wake;
    mutable std::mutex m_mutex;
    std::map<WindowHandle, Handler> m_handlers;
    std::deque<Message> m_pending;
    // The messages of m_pending, to find one that is waiting without a walk through them all.
    std::unordered_set<Message, MessageHash> m_waiting;
    WindowHandle m_nextHandle{1};
    // A wake was asked for and no DispatchPending has taken the messages since.
    // One wake per batch: a wake per message would pile up in the event loop
    // faster than the window takes them while a peer floods it with commands.
    bool m_wakeAsked{false};
};

} // namespace platform
