#pragma once

#include <memory>

#include <gsl/gsl>

#include "common/musictypes.h"
#include "qscore/song/objectlist.h"

namespace qs {
class KeySig;
class Stave;
} // namespace qs

namespace qs::bl {

class KeySigUtils {
public:
    // The key signature in force at the tick on the stave: the last one on that
    // stave at or before the tick; empty when there is none.
    [[nodiscard]] static std::shared_ptr<KeySig> KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                               gsl::not_null<const Stave*> stave);
};

} // namespace qs::bl
