/*
 * Groups a song's key signatures by stave in one pass, then finds the key at a tick by binary
 * search among that stave's own.
 */
#include "qscore/autolayout/stavekeys.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "common/objecttype.h"
#include "qscore/base/objectlist.h"
#include "qscore/markings/keysig.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

StaveKeys::StaveKeys(const ObjectList& keySigList)
{
    for (const auto& [key, entry] : keySigList) {
        // The kind is asked first: it needs no cast, and the list holds the clefs too.
        if (!entry || entry->GetObjectType() != ObjectType::KeySig) continue;
        if (const auto* keySig = dynamic_cast<const KeySig*>(entry.get())) {
            // Nothing sorts these afterwards, so the search in At relies on the list giving each
            // stave's signatures in rising tick order.
            m_keys[keySig->GetStave().get()].push_back(
                {keySig->GetTick(), {keySig->GetKeySigType(), keySig->GetKeySigMode()}});
        }
    }
}

KeySigDetails StaveKeys::At(const Stave* stave, Tick tick)
{
    if (stave == nullptr) return {};
    if (stave != m_lastStave) {
        const auto found = m_keys.find(stave);
        m_lastStave = stave;
        // Null records a stave without key signatures, so asking again skips the map.
        m_last = found != m_keys.end() ? &found->second : nullptr;
    }
    if (m_last == nullptr) return {};
    // With signatures at 0 and 960, tick 959 gives the first and 960 the second.
    const auto after = std::ranges::upper_bound(*m_last, tick, {}, &TickKey::first);
    return after == m_last->begin() ? KeySigDetails{} : std::prev(after)->second;
}

} // namespace qs
