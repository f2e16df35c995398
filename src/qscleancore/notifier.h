/*
 * Declares the hub that joins publishers to subscribers, with its signals and the last values it
 * can replay. Keyed kinds live in maps of shared signals that are filled as subscribers connect;
 * the others are plain signal members. Text subscriptions differ in that their key is a pattern,
 * so one published key may reach several of them. The maps are guarded by the mutex, the plain
 * signals do their own locking, and the player's status is an atomic.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "qscleancore/inotifier.h"
#include "qscleancore/keypattern.h"

namespace qs {

// The one notifier of the process. Publishing may happen on any thread.
// The key and last-value tables share one mutex, which is never held while
// subscribers run, so a subscriber may connect, disconnect or publish.
class Notifier final : public INotifier {
public:
    Notifier();
    ~Notifier() override;
    // Not copyable: subscribers are tied to the signals inside this very object.
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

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
    // The form without a replay flag connects without replay.
    Connection ConnectCursorLocation(MessageType type, const CursorLocationFunction& function) override;
    Connection ConnectPoint(MessageType type, bool replay, const PointFunction& function) override;
    Connection ConnectPoint(MessageType type, const PointFunction& function) override;
    Connection ConnectTickRange(MessageType type, const TickRangeFunction& function) override;
    Connection ConnectSignal(SignalType type, const SignalFunction& function) override;

    void Notify(EventType type, int value1, int value2) const override;
    void Notify(ActionType action) const override;
    void Notify(PropertyType property) const override;
    void Notify(ObjectType type, ActionType action, Tick tick) const override;
    void Notify(ObjectType type, ActionType action, const std::string& text) const override;
    void Notify(const std::string& key, const std::string& value) const override;
    void Notify(ProgressType progress) const override;
    void Notify(PlayerStatus status) const override;
    // Reads the atomic without taking the mutex, so it can be asked from any thread, also from
    // inside a subscriber.
    [[nodiscard]] PlayerStatus GetPlayerStatus() const override { return m_lastPlayerStatus.load(); }
    void Notify(ActionType action, const IPersistable* object) const override;
    void Notify(MessageType type, const CursorLocation& location) const override;
    void Notify(MessageType type, const geom::Point<int>& point) const override;
    void Notify(MessageType type, const TickRange& range) const override;
    void Notify(SignalType type) const override;

private:
    // Boost's signals2 signals may be connected to, disconnected from and called from several
    // threads at once, which is why the calls themselves need no lock here.
    template <typename Signature>
    using Signal = boost::signals2::signal<Signature>;
    using PlainSignal = Signal<void()>;
    using PointSignal = Signal<void(const geom::Point<int>&)>;
    using CursorLocationSignal = Signal<void(const CursorLocation&)>;
    using TickRangeSignal = Signal<void(const TickRange&)>;
    using ObjectTextSignal = Signal<void(ObjectType, ActionType, const std::string&)>;
    using ObjectTickSignal = Signal<void(ObjectType, ActionType, Tick)>;
    using TextSignal = Signal<void(std::string)>;
    using ObjectKey = std::pair<ObjectType, ActionType>;

    // One key text with its compiled pattern and the signal for those who gave that text. It is
    // held through a shared_ptr, since a signal cannot be copied and a publisher may still be
    // calling it outside the lock.
    struct TextSubscription {
        explicit TextSubscription(const std::string& key) : pattern(key) {}
        KeyPattern pattern;
        TextSignal signal;
    };
    // What a publisher takes out of the table under the lock: the signal to call, and the key
    // under which to remember the value afterwards.
    struct TextMatch {
        std::string key; // a copy: the table may change once the lock is let go
        std::shared_ptr<TextSubscription> subscription;
    };

    // Table must map to a shared_ptr, because the result type is formed from its element_type.
    // This one serves the Connect methods and may insert.
    template <typename Table, typename Key>
    std::shared_ptr<typename Table::mapped_type::element_type> FindOrAddSignal(Table& table, const Key& key);
    // Serves the Notify methods and leaves the table as it is, so publishing alone does not make a
    // key known.
    template <typename Table, typename Key>
    std::shared_ptr<typename Table::mapped_type::element_type> FindSignal(const Table& table, const Key& key) const;
    // Gives nullopt when nothing has been remembered under the key.
    template <typename Values, typename Key>
    std::optional<typename Values::mapped_type> LastValue(const Values& values, const Key& key) const;
    // Values must be one of the mutable tables below, since a const method could not pass another
    // member as a reference it can change.
    template <typename Values, typename Key>
    void Remember(Values& values, const Key& key, const typename Values::mapped_type& value) const;
    std::shared_ptr<TextSubscription> FindOrAddTextSubscription(const std::string& key);
    std::vector<TextMatch> MatchingTextSubscriptions(const std::string& key) const;

    // Guards the maps from here through m_lastTexts. It is not recursive: the helpers above each
    // lock it themselves, so none of them may be called, and no subscriber run, while it is held.
    mutable std::mutex m_mutex;
    std::map<SignalType, std::shared_ptr<PlainSignal>> m_signals;
    std::map<MessageType, std::shared_ptr<PointSignal>> m_pointSignals;
    std::map<MessageType, std::shared_ptr<CursorLocationSignal>> m_cursorLocationSignals;
    std::map<MessageType, std::shared_ptr<TickRangeSignal>> m_tickRangeSignals;
    // Keyed by the exact pair, with texts and ticks apart: a tick published for a pair does not
    // reach those who connected for its text.
    std::map<ObjectKey, std::shared_ptr<ObjectTextSignal>> m_objectTextSignals;
    std::map<ObjectKey, std::shared_ptr<ObjectTickSignal>> m_objectTickSignals;
    // Indexed by the pattern text as the subscriber gave it. Two spellings that match the same
    // keys are two entries.
    std::map<std::string, std::shared_ptr<TextSubscription>> m_textSubscriptions;
    // The three tables of last values are mutable because publishing is const and still has to
    // store. Each holds one value per key, the latest stored.
    mutable std::map<MessageType, geom::Point<int>> m_lastPoints;
    mutable std::map<MessageType, CursorLocation> m_lastCursorLocations;
    // Indexed by the subscription's key text, so one published value can be stored several times.
    mutable std::map<std::string, std::string> m_lastTexts;

    // One signal for all objects and actions: each subscriber gets every change and picks out what
    // concerns it.
    Signal<void(ActionType, const IPersistable*)> m_objectChange;
    Signal<void(PropertyType)> m_property;
    Signal<void(ActionType)> m_action;
    Signal<void(EventType, int, int)> m_playerEvent;
    Signal<void(PlayerStatus)> m_playerStatus;
    // Written before m_playerStatus is called. Being atomic, it can be read while another thread
    // publishes a new status.
    mutable std::atomic<PlayerStatus> m_lastPlayerStatus{PlayerStatus::Stopped};
    Signal<void(ProgressType)> m_progress;
};

} // namespace qs
