#pragma once

#include <memory>

#include "qscleancore/inotifier.h"

namespace qs {

// Connections a subscriber keeps for as long as it lives: each is cut when
// the keeper is destroyed or told to. Its header names nothing of Boost's
// signals, so a class that keeps connections costs the files that include it
// nothing of their parse; only the file that connects includes them.
class KeptConnections {
public:
    KeptConnections();
    ~KeptConnections();
    KeptConnections(const KeptConnections&) = delete;
    KeptConnections& operator=(const KeptConnections&) = delete;

    void Keep(const INotifier::Connection& connection);
    // Cuts every connection kept so far; later ones are kept anew.
    void DisconnectAll();
    [[nodiscard]] bool Empty() const;

private:
    struct Held;
    // Made at the first connection kept: a keeper that never connects (a
    // selection's reading copy) allocates nothing.
    std::unique_ptr<Held> m_held;
};

} // namespace qs
