#include "qscore/layout/staveindex.h"

#include <fmt/format.h>

#include "qscore/layout/stave.h"
#include "qscore/song/readertext.h"
#include "qscore/song/uniquename.h"

namespace qs {

bool StaveIndex::Matches(const Staves& staves) const
{
    if (!m_taken || staves.size() != m_size) return false;
    // Another stave made where a stave that went had stood has another id.
    return staves.empty() ? m_last == nullptr : staves.back().get() == m_last && staves.back()->GetId() == m_lastId;
}

void StaveIndex::KeepLast(const Staves& staves)
{
    m_size = staves.size();
    m_last = staves.empty() ? nullptr : staves.back().get();
    m_lastId = staves.empty() ? 0 : staves.back()->GetId();
}

void StaveIndex::Take(const Staves& staves)
{
    m_names.clear();
    m_nextNumber.clear();
    for (const auto& stave : staves) Count(stave->GetName(), 1);
    m_taken = true;
    KeepLast(staves);
}

void StaveIndex::Appended(const Staves& staves)
{
    Count(staves.back()->GetName(), 1);
    KeepLast(staves);
}

bool StaveIndex::StandsAt(const Staves& staves, const Stave& stave, int number) const
{
    // In a list numbered in order a stave stands at the place of its number.
    return number >= 0 && static_cast<std::size_t>(number) < staves.size() &&
           staves[static_cast<std::size_t>(number)].get() == &stave;
}

bool StaveIndex::Holds(const Staves& staves, const Stave& stave) const
{
    return StandsAt(staves, stave, stave.GetNumber());
}

bool StaveIndex::HasName(const std::string& name) const { return m_names.contains(FoldedCase(name)); }

std::optional<std::string> StaveIndex::FreeNameFor(const Stave& stave)
{
    const std::string& name = stave.GetName();
    if (name.empty() || !HasName(name)) return std::nullopt;
    // Many staves of one name are numbered each after the last, not each from 2 again.
    int& next = m_nextNumber.try_emplace(FoldedCase(name), 2).first->second;
    next = FirstFreeNumber(
        name, [this](const std::string& candidate) { return HasName(candidate); }, next);
    return fmt::format("{} {}", name, next);
}

void StaveIndex::Renamed(const Staves& staves, const Stave& stave, const std::string& before)
{
    if (!Matches(staves) || !Holds(staves, stave)) return;
    Count(before, -1);
    Count(stave.GetName(), 1);
}

void StaveIndex::Renumbered(const Staves& staves, const Stave& stave, int before)
{
    if (Matches(staves) && StandsAt(staves, stave, before)) Forget();
}

void StaveIndex::Count(const std::string& name, int by)
{
    const auto entry = m_names.try_emplace(FoldedCase(name), 0).first;
    entry->second += by;
    if (entry->second > 0) return;
    m_names.erase(entry);
    // A number given up may be the first free one again.
    m_nextNumber.clear();
}

void StaveIndex::Forget()
{
    m_taken = false;
    m_names.clear();
    m_nextNumber.clear();
}

} // namespace qs
