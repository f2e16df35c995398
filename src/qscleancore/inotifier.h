#pragma once

#include <functional>
#include <string>

#include "common/actiontype.h"
#include "common/cursorlocation.h"
#include "common/eventtype.h"
#include "common/geom/point.h"
#include "common/messagetype.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/playerstatus.h"
#include "common/progresstype.h"
#include "common/propertytype.h"
#include "common/signaltype.h"
#include "common/tickrange.h"

// Declared, not included: Boost's header costs every file that names the
// notifier about two seconds of parsing, and most only publish. A file that
// connects, or keeps a connection by value, includes
// <boost/signals2/connection.hpp>; a class that keeps connections holds them
// in KeptConnections.
namespace boost::signals2 {
class connection;
} // namespace boost::signals2

namespace qs {

class IPersistable;

// The publish-and-subscribe hub. Subscribers are called synchronously on the
// publisher's thread, in the order they connected; keep the returned
// connection to disconnect. Text keys given to ConnectKey are patterns that
// must match the whole published key ("Context.Snap": the dot matches any
// character). With replay, a subscriber is called at once with the last
// value published under its key, if there is one.
class INotifier {
public:
    using Connection = boost::signals2::connection;
    using EventFunction = std::function<void(EventType, int, int)>;
    using ActionFunction = std::function<void(ActionType)>;
    using PropertyFunction = std::function<void(PropertyType)>;
    using ObjectTickFunction = std::function<void(ObjectType, ActionType, Tick)>;
    using ObjectTextFunction = std::function<void(ObjectType, ActionType, const std::string&)>;
    using KeyFunction = std::function<void(std::string)>;
    using ProgressFunction = std::function<void(ProgressType)>;
    using PlayerStatusFunction = std::function<void(PlayerStatus)>;
    using PersistableFunction = std::function<void(ActionType, const IPersistable*)>;
    using CursorLocationFunction = std::function<void(const CursorLocation&)>;
    using PointFunction = std::function<void(const geom::Point<int>&)>;
    using TickRangeFunction = std::function<void(const TickRange&)>;
    using SignalFunction = std::function<void()>;

    virtual ~INotifier() = default;

    virtual Connection ConnectEvent(const EventFunction& function) = 0;
    virtual Connection ConnectAction(const ActionFunction& function) = 0;
    virtual Connection ConnectProperty(const PropertyFunction& function) = 0;
    virtual Connection ConnectObjectTick(ObjectType type, ActionType action, const ObjectTickFunction& function) = 0;
    virtual Connection ConnectObjectText(ObjectType type, ActionType action, const ObjectTextFunction& function) = 0;
    virtual Connection ConnectKey(const std::string& key, bool replay, const KeyFunction& function) = 0;
    virtual Connection ConnectProgress(const ProgressFunction& function) = 0;
    virtual Connection ConnectPlayerStatus(const PlayerStatusFunction& function) = 0;
    virtual Connection ConnectPersistable(const PersistableFunction& function) = 0;
    virtual Connection ConnectCursorLocation(MessageType type, bool replay, const CursorLocationFunction& function) = 0;
    virtual Connection ConnectCursorLocation(MessageType type, const CursorLocationFunction& function) = 0;
    virtual Connection ConnectPoint(MessageType type, bool replay, const PointFunction& function) = 0;
    virtual Connection ConnectPoint(MessageType type, const PointFunction& function) = 0;
    virtual Connection ConnectTickRange(MessageType type, const TickRangeFunction& function) = 0;
    virtual Connection ConnectSignal(SignalType type, const SignalFunction& function) = 0;

    virtual void Notify(EventType type, int value1, int value2) const = 0;
    virtual void Notify(ActionType action) const = 0;
    virtual void Notify(PropertyType property) const = 0;
    virtual void Notify(ObjectType type, ActionType action, Tick tick) const = 0;
    virtual void Notify(ObjectType type, ActionType action, const std::string& text) const = 0;
    virtual void Notify(const std::string& key, const std::string& value) const = 0;
    virtual void Notify(ProgressType progress) const = 0;
    virtual void Notify(PlayerStatus status) const = 0;
    virtual void Notify(ActionType action, const IPersistable* object) const = 0;
    virtual void Notify(MessageType type, const CursorLocation& location) const = 0;
    virtual void Notify(MessageType type, const geom::Point<int>& point) const = 0;
    virtual void Notify(MessageType type, const TickRange& range) const = 0;
    virtual void Notify(SignalType type) const = 0;

    // The status the player last announced (stopped before any), which an
    // edit that is refused while the song plays asks from any thread.
    [[nodiscard]] virtual PlayerStatus GetPlayerStatus() const = 0;
};

} // namespace qs
