/*
 * Keeps worked-out packings in a thread-local chain of scopes, found again by the address and
 * length of the stave vector. A stave changed in place goes unnoticed while the scope lives.
 */
#include "qscore/layout/stavepackingscope.h"

#include <algorithm>

namespace qs {

namespace {

thread_local StavePackingScope* t_packingScope = nullptr;

} // namespace

StavePackingScope::StavePackingScope(const PageStaves& staves)
    : m_staves(&staves),
      m_count(staves.size()),
      m_outer(t_packingScope)
{
    if (m_outer != nullptr && m_outer->m_staves == &staves && m_outer->m_count == staves.size()) return;
    t_packingScope = this;
}

StavePackingScope::~StavePackingScope()
{
    // A scope that left the outer one in charge never installed itself, so it has nothing to
    // unhook.
    if (t_packingScope == this) t_packingScope = m_outer;
}

const StavePackingScope::Packing* StavePackingScope::For(const PageStaves& staves, int lineGap, OutputDeviceType device,
                                                         int usableHeight)
{
    StavePackingScope* scope = t_packingScope;
    if (scope == nullptr || scope->m_staves != &staves || scope->m_count != staves.size()) return nullptr;
    auto& packings = scope->m_packings;
    const auto found = std::ranges::find_if(packings, [&](const Packing& packing) {
        return packing.device == device && packing.lineGap == lineGap && packing.usableHeight == usableHeight;
    });
    if (found != packings.end()) return &*found;
    const auto bands = StaveBandsFor(staves, lineGap, device);
    // Growing the vector can move its elements, so a pointer handed out earlier holds only until a
    // new combination is asked for.
    packings.push_back(
        {device, lineGap, usableHeight, PackStaveBands(bands, usableHeight), StaveGroupStarts(bands, usableHeight)});
    return &packings.back();
}

} // namespace qs
