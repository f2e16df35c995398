#include "qscleancore/keptconnections.h"

#include <vector>

#include <boost/signals2/connection.hpp>

namespace qs {

struct KeptConnections::Held {
    std::vector<boost::signals2::scoped_connection> connections;
};

KeptConnections::KeptConnections() : m_held(std::make_unique<Held>()) {}

KeptConnections::~KeptConnections() = default;

void KeptConnections::Keep(const INotifier::Connection& connection) { m_held->connections.emplace_back(connection); }

void KeptConnections::DisconnectAll() { m_held->connections.clear(); }

bool KeptConnections::Empty() const { return m_held->connections.empty(); }

} // namespace qs
