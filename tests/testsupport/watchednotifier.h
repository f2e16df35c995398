/*
 * Wraps a real notifier and takes its place for the code under test. Subscriptions pass through to
 * the inner notifier and are noted on the way, while notifications and the player status go
 * straight to it, so handlers are run by the inner notifier as usual. A test can destroy a
 * subscriber and then ask Connected whether the number has fallen back.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"

namespace qs::test {

// A real notifier that keeps every connection it hands out, so a test can see
// whether a subscriber let go of its subscriptions.
class WatchedNotifier final : public INotifier {
public:
    // How many of the connections handed out are still connected.
    [[nodiscard]] std::size_t Connected() const;

    // Every Connect override has to hand its result through Keep; one that returned the inner
    // connection directly would work for the subscriber but be left out of Connected.
    Connection ConnectEvent(const EventFunction& function) override;
    Connection ConnectAction(const ActionFunction& function) override;
    Connection ConnectProperty(const PropertyFunction& function) override;
    Connection ConnectObjectTick(ObjectType type, ActionType action, const ObjectTickFunction& function) override;
    Connection ConnectObjectText(ObjectType type, ActionType action, const ObjectTextFunction& function) override;
    Connection ConnectKey(const std::string& key, bool replay, const KeyFunction& function) override;
    Connection ConnectProgress(const ProgressFunction& function) override;
    Connection ConnectPlayerStatus(const PlayerStatusFunction& function) override;
    Connection ConnectPersistable(const PersistableFunction& function) override;
    Connection ConnectCursorLocation(MessageType type, bool replay, const CursorLocationFunction& function) override;
    Connection ConnectCursorLocation(MessageType type, const CursorLocationFunction& function) override;
    Connection ConnectPoint(MessageType type, bool replay, const PointFunction& function) override;
    Connection ConnectPoint(MessageType type, const PointFunction& function) override;
    Connection ConnectTickRange(MessageType type, const TickRangeFunction& function) override;
    Connection ConnectSignal(SignalType type, const SignalFunction& function) override;

    // The Notify overloads take no lock, so a handler run from one of them may subscribe or call
    // Connected on this object without blocking on m_mutex.
    void Notify(EventType type, int value1, int value2) const override { m_inner.Notify(type, value1, value2); }
    void Notify(ActionType action) const override { m_inner.Notify(action); }
    void Notify(PropertyType property) const override { m_inner.Notify(property); }
    void Notify(ObjectType type, ActionType action, Tick tick) const override { m_inner.Notify(type, action, tick); }
    void Notify(ObjectType type, ActionType action, const std::string& text) const override
    {
        m_inner.Notify(type, action, text);
    }
    void Notify(const std::string& key, const std::string& value) const override { m_inner.Notify(key, value); }
    void Notify(ProgressType progress) const override { m_inner.Notify(progress); }
    void Notify(PlayerStatus status) const override { m_inner.Notify(status); }
    // Read from the inner notifier at each call; no copy is held here that could fall out of step
    // with it.
    [[nodiscard]] PlayerStatus GetPlayerStatus() const override { return m_inner.GetPlayerStatus(); }
    void Notify(ActionType action, const IPersistable* object) const override { m_inner.Notify(action, object); }
    void Notify(MessageType type, const CursorLocation& location) const override { m_inner.Notify(type, location); }
    void Notify(MessageType type, const geom::Point<int>& point) const override { m_inner.Notify(type, point); }
    void Notify(MessageType type, const TickRange& range) const override { m_inner.Notify(type, range); }
    void Notify(SignalType type) const override { m_inner.Notify(type); }

private:
    // Files the connection and gives it back, so that a Connect method can subscribe and record in
    // one expression.
    Connection Keep(Connection connection);

    // Declared before the list, so it is destroyed after the connections kept there.
    Notifier m_inner;
    // Mutable because Connected is const and still has to lock it.
    mutable std::mutex m_mutex;
    // One entry for each Connect call, in no way merged when the same function is connected twice.
    // Entries are not removed when they end: after three calls and one disconnection the list
    // holds three and Connected gives 2.
    std::vector<Connection> m_handedOut;
};

} // namespace qs::test
