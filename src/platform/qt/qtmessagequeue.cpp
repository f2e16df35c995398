/*
 * Ties the message queue's wake-up callback to Qt's event loop.
 */
#include "platform/qt/qtmessagequeue.h"

#include <QMetaObject>

namespace platform::qt {

QtMessageQueue::QtMessageQueue()
    : m_queue([this] {
          // Queued even when the post comes from the receiver's own thread, so this dispatch never
          // runs inside the posting call.
          QMetaObject::invokeMethod(
              &m_receiver, [this] { m_queue.DispatchPending(); }, Qt::QueuedConnection);
      })
{}

QtMessageQueue::~QtMessageQueue() = default;

bool QtMessageQueue::PostMessage(WindowHandle target, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return m_queue.PostMessage(target, msg, wParam, lParam);
}

} // namespace platform::qt
