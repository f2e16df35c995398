#pragma once

#include <expected>
#include <memory>

#include <gsl/gsl>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/layout/stavesignlookups.h"

namespace qs {
class Clef;
class KeySig;
class Stave;
} // namespace qs

namespace qs::bl {

// The layout's lookups of the clef and key signature in force, giving the
// markings themselves to the code that reads or changes them; the room the
// signs take comes from StaveSignLookups as it is.
class KeySigUtils : public StaveSignLookups {
public:
    // The last key signature on the stave at or before the tick; empty when there is none.
    [[nodiscard]] static std::shared_ptr<KeySig> KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                               gsl::not_null<const Stave*> stave);

    // The clef in force at the tick on the stave (tick -1 counts as 0). An error
    // when the stave has no clef, or its first clef is not at tick 0.
    [[nodiscard]] static std::expected<std::shared_ptr<Clef>, Error>
    ClefForTick(const ObjectList& keySigList, Tick tick, gsl::not_null<const Stave*> stave);
};

} // namespace qs::bl
