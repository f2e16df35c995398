#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <gsl/gsl>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/tickandspace.h"

namespace qs {
class Clef;
class KeySig;
class MusicObjectImpl;
class Stave;
} // namespace qs

namespace qs::bl {

// Which key signature and clef are in force at a tick on a stave, and how much
// room key signatures and clefs need, for the layout. The lookups keep nothing:
// each works on the song's key-signature list as it is given (key signatures
// and clefs of every stave, in tick order per stave).
class KeySigUtils {
public:
    using Predicate = std::function<bool(const MusicObjectImpl*)>;
    using KeySigFinder = std::function<std::expected<std::shared_ptr<KeySig>, Error>(Tick)>;

    // The last key signature on the stave at or before the tick; empty when there is none.
    [[nodiscard]] static std::shared_ptr<KeySig> KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                               gsl::not_null<const Stave*> stave);

    // The clef in force at the tick on the stave (tick -1 counts as 0). An error
    // when the stave has no clef, or its first clef is not at tick 0.
    [[nodiscard]] static std::expected<std::shared_ptr<Clef>, Error>
    ClefForTick(const ObjectList& keySigList, Tick tick, gsl::not_null<const Stave*> stave);

    // The room of the key signatures in force at the tick on the staves the predicate accepts.
    [[nodiscard]] static std::expected<TickAndSpace, Error>
    GetSizeOfKeySigForTick(const ObjectList& keySigList, Tick tick, bool cancel, const Predicate& predicate);

    // The room of the first key signatures at or after the tick; empty when there are none.
    [[nodiscard]] static std::optional<TickAndSpace>
    GetSizeOfNextKeySigForTick(const ObjectList& keySigList, Tick tick, bool cancel, const Predicate& predicate);

    // The first clef at or after the tick, which always takes one sign position.
    [[nodiscard]] static std::optional<TickAndSpace> GetSizeOfNextClefForTick(const ObjectList& keySigList, Tick tick,
                                                                              const Predicate& predicate);

    // The staff spaces a clef drawn at full size is wide.
    static constexpr int kClefSpaces = 3;
    // The staff spaces the widest clef at the tick on the staves the predicate
    // accepts is wide as drawn at its own scale; 0 when there is none.
    [[nodiscard]] static int GetWidthOfClefsAtTick(const ObjectList& keySigList, Tick tick, const Predicate& predicate);

    // The room of the key signatures at the tick of the one the finder gives:
    // the widest of them, counting the naturals that cancel the previous key
    // when cancel is set.
    [[nodiscard]] static std::expected<TickAndSpace, Error> GetSizeOfKeySig(const ObjectList& keySigList, Tick tick,
                                                                            bool cancel, const Predicate& predicate,
                                                                            const KeySigFinder& finder);
};

} // namespace qs::bl
