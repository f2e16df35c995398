#include "qscore/base/sharedscoreservices.h"

#include <mutex>
#include <utility>
#include <vector>

namespace qs {

namespace {

using Shared = SharedScoreServices::Shared;

bool SameServices(const ScoreServices& a, const ScoreServices& b)
{
    return a.settings == b.settings && a.notifier == b.notifier && a.undoManager == b.undoManager &&
           a.controlFlags == b.controlFlags && !a.song.owner_before(b.song) && !b.song.owner_before(a.song);
}

// The sets held now. Few sets exist at once (about one per song), so a short
// list serves. The table lives as long as the program, so that objects that go
// while the program exits still find it.
struct Table {
    std::mutex mutex;
    std::vector<Shared*> sets;
};

Table& TheTable()
{
    static auto* table = new Table;
    return *table;
}

void Release(Shared* shared) noexcept
{
    if (shared == nullptr || shared->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    Table& table = TheTable();
    {
        const std::scoped_lock lock(table.mutex);
        std::erase(table.sets, shared);
    }
    delete shared;
}

// A found set is taken unless its last holder is letting it go.
bool TakeUnlessGoing(Shared& shared)
{
    std::size_t holders = shared.holders.load(std::memory_order_relaxed);
    while (holders != 0 && !shared.holders.compare_exchange_weak(holders, holders + 1, std::memory_order_relaxed)) {}
    return holders != 0;
}

Shared* FindOrMake(const ScoreServices& services)
{
    Table& table = TheTable();
    const std::scoped_lock lock(table.mutex);
    for (Shared* shared : table.sets) {
        if (SameServices(shared->services, services) && TakeUnlessGoing(*shared)) {
            return shared;
        }
    }
    table.sets.push_back(new Shared{services});
    return table.sets.back();
}

// The set this thread took last, with a hold of its own: objects are made in
// long runs of one song, and a run then shares without taking the lock.
struct LastSet {
    Shared* shared{nullptr};
    LastSet() = default;
    LastSet(const LastSet&) = delete;
    LastSet& operator=(const LastSet&) = delete;
    ~LastSet() { Release(shared); }
};
thread_local LastSet t_last;

Shared* Acquire(const ScoreServices& services)
{
    Shared* last = t_last.shared;
    if (last != nullptr && SameServices(last->services, services)) {
        last->holders.fetch_add(1, std::memory_order_relaxed);
        return last;
    }
    Shared* found = FindOrMake(services);
    found->holders.fetch_add(1, std::memory_order_relaxed);
    Release(std::exchange(t_last.shared, found));
    return found;
}

} // namespace

SharedScoreServices::SharedScoreServices(const ScoreServices& services) : m_shared(Acquire(services)) {}

SharedScoreServices::SharedScoreServices(const SharedScoreServices& other) noexcept : m_shared(other.m_shared)
{
    m_shared->holders.fetch_add(1, std::memory_order_relaxed);
}

SharedScoreServices& SharedScoreServices::operator=(const SharedScoreServices& other) noexcept
{
    if (m_shared != other.m_shared) {
        other.m_shared->holders.fetch_add(1, std::memory_order_relaxed);
        Release(std::exchange(m_shared, other.m_shared));
    }
    return *this;
}

SharedScoreServices::~SharedScoreServices() { Release(m_shared); }

} // namespace qs
