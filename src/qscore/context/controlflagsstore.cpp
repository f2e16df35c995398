/*
 * Keeps the settings record in force as a shared pointer behind a mutex, held just long enough to
 * copy or swap the pointer. Lookups that have no store fall back to a single shared record of
 * defaults.
 */
#include "qscore/context/controlflagsstore.h"

#include <stdexcept>
#include <utility>

#include "qscore/base/scoreservices.h"

namespace qs {

ControlFlagsStore::ControlFlagsStore() : m_flags(std::make_shared<const ControlFlags>()) {}

std::shared_ptr<const ControlFlags> ControlFlagsStore::Get() const
{
    const std::scoped_lock lock(m_mutex);
    return m_flags;
}

void ControlFlagsStore::Set(std::shared_ptr<const ControlFlags> flags)
{
    if (!flags) throw std::invalid_argument("control flags must not be null");
    // The replaced record goes with the argument, after the lock is let go.
    const std::scoped_lock lock(m_mutex);
    m_flags.swap(flags);
}

std::shared_ptr<const ControlFlags> ControlFlagsOf(const ControlFlagsStore* store)
{
    if (store != nullptr) return store->Get();
    // Built on the first call; the language makes that initialisation thread-safe.
    static const auto defaults = std::make_shared<const ControlFlags>();
    return defaults;
}

std::shared_ptr<const ControlFlags> ControlFlagsOf(const ScoreServices& services)
{
    return ControlFlagsOf(services.controlFlags);
}

} // namespace qs
