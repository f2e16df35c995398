/*
 * Each Connect method subscribes at the inner notifier and passes the result through Keep, which
 * files one copy and returns another to the subscriber. Connected later asks the filed copies
 * which of them still hold, so it sees a subscription end without being told of it. One mutex
 * guards the list between the two.
 */
#include "testsupport/watchednotifier.h"

#include <algorithm>

namespace qs::test {

// The lock lasts for the whole count, since a push_back from another thread could move the list
// while it is being walked.
std::size_t WatchedNotifier::Connected() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<std::size_t>(
        std::ranges::count_if(m_handedOut, [](const Connection& connection) { return connection.connected(); }));
}

// Runs only after the inner notifier has returned the connection, so the mutex is never held
// during the inner call. A handler called in the course of connecting could itself subscribe here
// without a deadlock.
WatchedNotifier::Connection WatchedNotifier::Keep(Connection connection)
{
    const std::scoped_lock lock(m_mutex);
    m_handedOut.push_back(connection);
    return connection;
}

WatchedNotifier::Connection WatchedNotifier::ConnectEvent(const EventFunction& function)
{
    return Keep(m_inner.ConnectEvent(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectAction(const ActionFunction& function)
{
    return Keep(m_inner.ConnectAction(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectProperty(const PropertyFunction& function)
{
    return Keep(m_inner.ConnectProperty(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectObjectTick(ObjectType type, ActionType action,
                                                               const ObjectTickFunction& function)
{
    return Keep(m_inner.ConnectObjectTick(type, action, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectObjectText(ObjectType type, ActionType action,
                                                               const ObjectTextFunction& function)
{
    return Keep(m_inner.ConnectObjectText(type, action, function));
}

// The key and the replay choice go on unchanged; whatever replaying needs to remember is kept by
// the inner notifier, not here.
WatchedNotifier::Connection WatchedNotifier::ConnectKey(const std::string& key, bool replay,
                                                        const KeyFunction& function)
{
    return Keep(m_inner.ConnectKey(key, replay, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectProgress(const ProgressFunction& function)
{
    return Keep(m_inner.ConnectProgress(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectPlayerStatus(const PlayerStatusFunction& function)
{
    return Keep(m_inner.ConnectPlayerStatus(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectPersistable(const PersistableFunction& function)
{
    return Keep(m_inner.ConnectPersistable(function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectCursorLocation(MessageType type, bool replay,
                                                                   const CursorLocationFunction& function)
{
    return Keep(m_inner.ConnectCursorLocation(type, replay, function));
}

// Calls the inner overload of the same shape instead of the one above with a replay value picked
// here, so that what happens without the argument stays the inner notifier's choice.
WatchedNotifier::Connection WatchedNotifier::ConnectCursorLocation(MessageType type,
                                                                   const CursorLocationFunction& function)
{
    return Keep(m_inner.ConnectCursorLocation(type, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectPoint(MessageType type, bool replay, const PointFunction& function)
{
    return Keep(m_inner.ConnectPoint(type, replay, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectPoint(MessageType type, const PointFunction& function)
{
    return Keep(m_inner.ConnectPoint(type, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectTickRange(MessageType type, const TickRangeFunction& function)
{
    return Keep(m_inner.ConnectTickRange(type, function));
}

WatchedNotifier::Connection WatchedNotifier::ConnectSignal(SignalType type, const SignalFunction& function)
{
    return Keep(m_inner.ConnectSignal(type, function));
}

} // namespace qs::test
