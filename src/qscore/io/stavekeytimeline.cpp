#include "qscore/io/stavekeytimeline.h"

#include <algorithm>
#include <iterator>

#include "common/objecttype.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/markings/ikeysigview.h"

namespace qs {

const StaveKeyTimeline::Changes& StaveKeyTimeline::ChangesOf(const Stave& stave)
{
    if (m_keySigList.size() != m_gatheredAt) {
        m_staves.clear();
        m_gatheredAt = m_keySigList.size();
    }
    const auto known = std::ranges::find(m_staves, &stave, &std::pair<const Stave*, Changes>::first);
    if (known != m_staves.end()) return known->second;
    Changes changes;
    // Per stave the list is in tick order.
    for (const auto& [key, entry] : m_keySigList) {
        if (!entry || entry->GetObjectType() != ObjectType::KeySig) continue;
        const auto* keySig = dynamic_cast<const IKeySigView*>(entry.get());
        const auto* placed = dynamic_cast<const IPartOwner*>(entry.get());
        if (keySig == nullptr || placed == nullptr || placed->GetStave().get() != &stave) continue;
        changes.push_back({placed->GetTick(), keySig->GetKeySig()});
    }
    return m_staves.emplace_back(&stave, std::move(changes)).second;
}

KeySigDetails StaveKeyTimeline::At(Tick tick, const Stave& stave)
{
    const Changes& changes = ChangesOf(stave);
    const auto after = std::ranges::upper_bound(changes, tick, {}, &Change::tick);
    return after == changes.begin() ? KeySigDetails{} : std::prev(after)->key;
}

} // namespace qs
