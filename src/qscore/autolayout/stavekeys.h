#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class ObjectList;
class Stave;

// The key signatures of each stave, read once from a song's list: the key of
// each of many notes is then found among its own stave's by tick, as
// KeyInForce finds it, rather than asked of the list for every note. For a
// run that files no key signature while it asks.
class StaveKeys {
public:
    explicit StaveKeys(const ObjectList& keySigList);

    // The key of the last key signature on the stave at or before the tick,
    // the last filed of several at one tick; C major without a stave or
    // before any key signature.
    [[nodiscard]] KeySigDetails At(const Stave* stave, Tick tick);

private:
    using TickKey = std::pair<Tick, KeySigDetails>;
    // Each stave's in list order.
    std::unordered_map<const Stave*, std::vector<TickKey>> m_keys;
    // Neighbouring notes mostly share a stave: its key signatures are kept at hand.
    const Stave* m_lastStave{nullptr};
    const std::vector<TickKey>* m_last{nullptr};
};

} // namespace qs
