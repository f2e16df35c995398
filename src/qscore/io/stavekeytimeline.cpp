/*
 * Keeps a sorted run of key signatures for each stave and answers which one holds at a tick by
 * binary search. The constructor fills the runs from the song's list, and Keep must be told of
 * later signatures for At to see them.
 */
#include "qscore/io/stavekeytimeline.h"

#include <algorithm>
#include <iterator>

#include "common/objecttype.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/markings/ikeysigview.h"

namespace qs {

StaveKeyTimeline::StaveKeyTimeline(const ObjectList& keySigList)
{
    // Nothing is replaced here, so signatures sharing a list key all stay, in list order.
    for (const auto& [key, entry] : keySigList) {
        if (entry && entry->GetObjectType() == ObjectType::KeySig) Add(*entry, false);
    }
}

void StaveKeyTimeline::Keep(const IPersistable& keySig) { Add(keySig, true); }

// Per stave the list keys grow with the tick, so that the changes kept in
// key order are in tick order too.
void StaveKeyTimeline::Add(const IPersistable& keySig, bool replacing)
{
    const auto* view = dynamic_cast<const IKeySigView*>(&keySig);
    const auto* placed = dynamic_cast<const IPartOwner*>(&keySig);
    if (view == nullptr || placed == nullptr || !placed->GetStave()) return;
    Changes& changes = m_staves[placed->GetStave().get()];
    const Change change{keySig.GetKey(), placed->GetTick(), view->GetKeySig()};
    // The search lands behind any equal key, so a newcomer is inserted last among equals, where At
    // finds it first.
    const auto after = std::ranges::upper_bound(changes, change.listKey, {}, &Change::listKey);
    if (replacing && after != changes.begin() && std::prev(after)->listKey == change.listKey) {
        *std::prev(after) = change;
        return;
    }
    changes.insert(after, change);
}

KeySigDetails StaveKeyTimeline::At(Tick tick, const Stave& stave) const
{
    const auto found = m_staves.find(&stave);
    if (found == m_staves.end()) return KeySigDetails{};
    // With changes at ticks 0, 480 and 960, asking for 480 lands on 960 and steps back to 480, so
    // a signature already holds at its own tick.
    const auto after = std::ranges::upper_bound(found->second, tick, {}, &Change::tick);
    return after == found->second.begin() ? KeySigDetails{} : std::prev(after)->key;
}

} // namespace qs
