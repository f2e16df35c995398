#include "qscore/base/tickindex.h"

#include <algorithm>

namespace qs {

void TickIndex::Add(Position position)
{
    if (!position->second) return;
    const auto tick = m_tickOf(*position->second);
    if (!tick) return;
    m_atTick[*tick].push_back(position);
    m_filedAt.emplace(&*position, *tick);
}

void TickIndex::AddBefore(Position position, Position next)
{
    if (!position->second) return;
    const auto tick = m_tickOf(*position->second);
    if (!tick) return;
    auto& entries = m_atTick[*tick];
    const auto follower =
        std::ranges::find_if(entries, [&next](const Position& candidate) { return &*candidate == &*next; });
    entries.insert(follower, position);
    m_filedAt.emplace(&*position, *tick);
}

void TickIndex::Remove(ObjectIndex::Map::const_iterator position)
{
    const auto filed = m_filedAt.find(&*position);
    if (filed == m_filedAt.end()) return;
    const auto bucket = m_atTick.find(filed->second);
    m_filedAt.erase(filed);
    if (bucket == m_atTick.end()) return;
    auto& entries = bucket->second;
    const auto entry =
        std::ranges::find_if(entries, [&position](const Position& candidate) { return &*candidate == &*position; });
    if (entry != entries.end()) entries.erase(entry);
    if (entries.empty()) m_atTick.erase(bucket);
}

std::span<const TickIndex::Position> TickIndex::At(Tick tick) const
{
    const auto bucket = m_atTick.find(tick);
    if (bucket == m_atTick.end()) return {};
    return bucket->second;
}

} // namespace qs
