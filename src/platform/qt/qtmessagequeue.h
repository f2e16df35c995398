#pragma once

#include <QObject>

#include "platform/messagequeue.h"

namespace platform::qt {

// The posted-message queue inside Qt's event loop: each post that queues a
// message wakes the loop of the thread this object lives on (the
// user-interface thread), which then delivers the waiting messages in order.
class QtMessageQueue : public IMessagePoster {
public:
    QtMessageQueue();
    ~QtMessageQueue() override;
    QtMessageQueue(const QtMessageQueue&) = delete;
    QtMessageQueue& operator=(const QtMessageQueue&) = delete;

    WindowHandle Register(MessageQueue::Handler handler) { return m_queue.Register(std::move(handler)); }
    void Unregister(WindowHandle target) { m_queue.Unregister(target); }
    bool PostMessage(WindowHandle target, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    QObject m_receiver; // wake-ups still queued for it are dropped when it goes
    MessageQueue m_queue;
};

} // namespace platform::qt
