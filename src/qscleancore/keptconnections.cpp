/*
 * Holds subscriptions as scoped connections, which disconnect when destroyed, so dropping the
 * holder cuts them all.
 */
#include "qscleancore/keptconnections.h"

#include <vector>

#include <boost/signals2/connection.hpp>

namespace qs {

struct KeptConnections::Held {
    std::vector<boost::signals2::scoped_connection> connections;
};

KeptConnections::KeptConnections() = default;

// Defined here because the unique_ptr can delete Held only where that type is complete.
KeptConnections::~KeptConnections() = default;

void KeptConnections::Keep(const INotifier::Connection& connection)
{
    if (!m_held) m_held = std::make_unique<Held>();
    m_held->connections.emplace_back(connection);
}

void KeptConnections::DisconnectAll() { m_held.reset(); }

bool KeptConnections::Empty() const { return !m_held || m_held->connections.empty(); }

} // namespace qs
