/*
 * Connects subscribers to signals and passes published values to them. Kinds with a key, such as a
 * message type or an object and action pair, get their signal at the first connection, and
 * publishing looks it up without creating one. The lookup helpers hold the mutex just long enough
 * to copy out a shared pointer or a value, and the signal is called after that. Points, cursor
 * locations and texts are also remembered, so that a later subscriber can ask for a replay.
 */
#include "qscleancore/notifier.h"

#include "common/logger.h"

namespace qs {

namespace {

// Two blanks, as the log has always read.
constexpr const char* kNoNotifier = "could  not find notifier";

} // namespace

Notifier::Notifier() = default;

Notifier::~Notifier() = default;

// Gives the signal for a key, making it at the first request. The signal type is read from the
// table's shared_ptr, so one template serves all the signal tables. The caller connects after the
// lock is released.
template <typename Table, typename Key>
std::shared_ptr<typename Table::mapped_type::element_type> Notifier::FindOrAddSignal(Table& table, const Key& key)
{
    const std::scoped_lock lock(m_mutex);
    auto& signal = table[key];
    if (!signal) {
        signal = std::make_shared<typename Table::mapped_type::element_type>();
    }
    return signal;
}

// Null means that nobody has ever connected under the key. A signal whose subscribers have all
// left is still found, because entries are not removed from the tables. The shared pointer keeps
// the signal alive for the call that follows.
template <typename Table, typename Key>
std::shared_ptr<typename Table::mapped_type::element_type> Notifier::FindSignal(const Table& table,
                                                                                const Key& key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

// Returns a copy made under the lock, so the caller can hand it to a subscriber while another
// thread stores a newer value.
template <typename Values, typename Key>
std::optional<typename Values::mapped_type> Notifier::LastValue(const Values& values, const Key& key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Const because the Notify methods are; the tables passed in are mutable members. A newer value
// replaces the one stored under the same key.
template <typename Values, typename Key>
void Notifier::Remember(Values& values, const Key& key, const typename Values::mapped_type& value) const
{
    const std::scoped_lock lock(m_mutex);
    values.insert_or_assign(key, value);
}

std::shared_ptr<Notifier::TextSubscription> Notifier::FindOrAddTextSubscription(const std::string& key)
{
    const std::scoped_lock lock(m_mutex);
    auto& subscription = m_textSubscriptions[key];
    if (!subscription) {
        // The key is compiled as a pattern here, once, and later connections with the same key
        // text share the result.
        subscription = std::make_shared<TextSubscription>(key);
    }
    return subscription;
}

// Tests the published key against the pattern of every subscription, since several different
// patterns may fit it. Matches come out in the order of the table's keys, so across different
// patterns the subscribers run in that order and not in the order they connected. The signals are
// collected here and called by the caller, outside the lock.
std::vector<Notifier::TextMatch> Notifier::MatchingTextSubscriptions(const std::string& key) const
{
    std::vector<TextMatch> matches;
    const std::scoped_lock lock(m_mutex);
    for (const auto& [subscriptionKey, subscription] : m_textSubscriptions) {
        if (subscription->pattern.Matches(key)) {
            matches.push_back({subscriptionKey, subscription});
        }
    }
    return matches;
}

Notifier::Connection Notifier::ConnectEvent(const EventFunction& function) { return m_playerEvent.connect(function); }

Notifier::Connection Notifier::ConnectAction(const ActionFunction& function) { return m_action.connect(function); }

Notifier::Connection Notifier::ConnectProperty(const PropertyFunction& function)
{
    return m_property.connect(function);
}

Notifier::Connection Notifier::ConnectObjectTick(ObjectType type, ActionType action, const ObjectTickFunction& function)
{
    // The temporary shared pointer lasts until connect has returned; after that the table keeps
    // the signal alive.
    return FindOrAddSignal(m_objectTickSignals, ObjectKey{type, action})->connect(function);
}

Notifier::Connection Notifier::ConnectObjectText(ObjectType type, ActionType action, const ObjectTextFunction& function)
{
    return FindOrAddSignal(m_objectTextSignals, ObjectKey{type, action})->connect(function);
}

Notifier::Connection Notifier::ConnectKey(const std::string& key, bool replay, const KeyFunction& function)
{
    auto connection = FindOrAddTextSubscription(key)->signal.connect(function);
    if (replay) {
        // Looked up by the subscription's own key text, the same key under which Notify stores. A
        // value published before anyone connected with this text was not stored and cannot be
        // replayed.
        if (auto last = LastValue(m_lastTexts, key)) {
            function(std::move(*last));
        }
    }
    return connection;
}

Notifier::Connection Notifier::ConnectProgress(const ProgressFunction& function)
{
    return m_progress.connect(function);
}

Notifier::Connection Notifier::ConnectPlayerStatus(const PlayerStatusFunction& function)
{
    return m_playerStatus.connect(function);
}

Notifier::Connection Notifier::ConnectPersistable(const PersistableFunction& function)
{
    return m_objectChange.connect(function);
}

Notifier::Connection Notifier::ConnectCursorLocation(MessageType type, bool replay,
                                                     const CursorLocationFunction& function)
{
    // Connects first and replays second, so the function may run on the connecting thread before
    // this method returns and before the caller holds the connection.
    auto connection = FindOrAddSignal(m_cursorLocationSignals, type)->connect(function);
    if (replay) {
        // Empty until a location of this type has been published with its signal already in the
        // table.
        if (const auto last = LastValue(m_lastCursorLocations, type)) {
            function(*last);
        }
    }
    return connection;
}

Notifier::Connection Notifier::ConnectCursorLocation(MessageType type, const CursorLocationFunction& function)
{
    return ConnectCursorLocation(type, false, function);
}

Notifier::Connection Notifier::ConnectPoint(MessageType type, bool replay, const PointFunction& function)
{
    auto connection = FindOrAddSignal(m_pointSignals, type)->connect(function);
    if (replay) {
        if (const auto last = LastValue(m_lastPoints, type)) {
            function(*last);
        }
    }
    return connection;
}

Notifier::Connection Notifier::ConnectPoint(MessageType type, const PointFunction& function)
{
    return ConnectPoint(type, false, function);
}

Notifier::Connection Notifier::ConnectTickRange(MessageType type, const TickRangeFunction& function)
{
    return FindOrAddSignal(m_tickRangeSignals, type)->connect(function);
}

Notifier::Connection Notifier::ConnectSignal(SignalType type, const SignalFunction& function)
{
    return FindOrAddSignal(m_signals, type)->connect(function);
}

// Kinds without a key have one signal that always exists, so no lookup or lock of this class is
// needed, and publishing without subscribers does nothing.
void Notifier::Notify(EventType type, int value1, int value2) const { m_playerEvent(type, value1, value2); }

void Notifier::Notify(ActionType action) const { m_action(action); }

void Notifier::Notify(PropertyType property) const { m_property(property); }

void Notifier::Notify(ObjectType type, ActionType action, Tick tick) const
{
    const auto signal = FindSignal(m_objectTickSignals, ObjectKey{type, action});
    // Nobody has connected for this exact pair of type and action. That is logged, and the value
    // is dropped.
    if (!signal) {
        QS_LOG(error) << kNoNotifier;
        return;
    }
    (*signal)(type, action, tick);
}

void Notifier::Notify(ObjectType type, ActionType action, const std::string& text) const
{
    const auto signal = FindSignal(m_objectTextSignals, ObjectKey{type, action});
    if (!signal) {
        QS_LOG(error) << kNoNotifier;
        return;
    }
    (*signal)(type, action, text);
}

void Notifier::Notify(const std::string& key, const std::string& value) const
{
    // With "A.B" and "A.*" both subscribed, publishing "A.B" calls both signals and stores the
    // value under each of the two keys. If no pattern matches, the loop does not run and nothing
    // is logged or stored.
    for (const auto& match : MatchingTextSubscriptions(key)) {
        match.subscription->signal(value);
        // Stored under the subscription's key, not the published one, because ConnectKey looks
        // there. This comes after the call, so a replay requested by a running subscriber still
        // gives the previous value.
        Remember(m_lastTexts, match.key, value);
    }
}

void Notifier::Notify(ProgressType progress) const { m_progress(progress); }

void Notifier::Notify(PlayerStatus status) const
{
    // Kept before the subscribers run, so that one of them asking sees the new status.
    m_lastPlayerStatus.store(status);
    m_playerStatus(status);
}

void Notifier::Notify(ActionType action, const IPersistable* object) const { m_objectChange(action, object); }

void Notifier::Notify(MessageType type, const CursorLocation& location) const
{
    const auto signal = FindSignal(m_cursorLocationSignals, type);
    if (!signal) {
        QS_LOG(error) << kNoNotifier;
        return;
    }
    (*signal)(location);
    // Stored only once the subscribers have returned, and not at all when the type has no signal.
    Remember(m_lastCursorLocations, type, location);
}

void Notifier::Notify(MessageType type, const geom::Point<int>& point) const
{
    const auto signal = FindSignal(m_pointSignals, type);
    if (!signal) {
        QS_LOG(error) << kNoNotifier;
        return;
    }
    (*signal)(point);
    Remember(m_lastPoints, type, point);
}

// Ranges are told whether anyone listens: a song edited with no page shown
// ends its steps too.
void Notifier::Notify(MessageType type, const TickRange& range) const
{
    // The shared pointer lives in the if statement, so the signal outlasts the call.
    if (const auto signal = FindSignal(m_tickRangeSignals, type)) (*signal)(range);
}

void Notifier::Notify(SignalType type) const
{
    const auto signal = FindSignal(m_signals, type);
    // There is no value to keep for these signals, so a subscriber that connects later learns
    // nothing of earlier ones.
    if (!signal) {
        QS_LOG(error) << kNoNotifier;
        return;
    }
    (*signal)();
}

} // namespace qs
