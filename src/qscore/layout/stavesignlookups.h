#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <gsl/gsl>

#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/tickandspace.h"

namespace qs {
class IMusicObjectView;
class MusicObjectImpl;
class Stave;
} // namespace qs

namespace qs::bl {

// Which clef and key signature are in force at a tick on a stave, and how much
// room key signatures and clefs need, for the layout. The signs keep what it reads
// in ClefSpacing and KeySigSpacing, so the layout names no marking. The lookups
// keep nothing: each works on the song's key-signature list as it is given
// (key signatures and clefs of every stave, in tick order per stave).
class StaveSignLookups {
public:
    using Predicate = std::function<bool(const IMusicObjectView*)>;

    // The last key signature on the stave at or before the tick; empty when there is none.
    [[nodiscard]] static std::shared_ptr<MusicObjectImpl> KeySigInForce(const ObjectList& keySigList, Tick tick,
                                                                        gsl::not_null<const Stave*> stave);

    // The clef in force at the tick on the stave (tick -1 counts as 0). An error
    // when the stave has no clef, or its first clef is not at tick 0.
    [[nodiscard]] static std::expected<std::shared_ptr<MusicObjectImpl>, Error>
    ClefInForce(const ObjectList& keySigList, Tick tick, gsl::not_null<const Stave*> stave);
    // The type of that clef, with the same errors.
    [[nodiscard]] static std::expected<ClefType, Error> ClefTypeInForce(const ObjectList& keySigList, Tick tick,
                                                                        gsl::not_null<const Stave*> stave);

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

    // The same four, of the signs on the staves the device shows, which every
    // line on the device makes room for, whichever staves it holds. While a
    // scope of the list lives, each answer is kept for the scope's run: the
    // pages of a song whose staves fill many pages ask the same for each.
    [[nodiscard]] static std::expected<TickAndSpace, Error>
    GetSizeOfKeySigForTick(const ObjectList& keySigList, Tick tick, bool cancel, OutputDeviceType shownOn);
    [[nodiscard]] static std::optional<TickAndSpace> GetSizeOfNextKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                                bool cancel, OutputDeviceType shownOn);
    [[nodiscard]] static std::optional<TickAndSpace> GetSizeOfNextClefForTick(const ObjectList& keySigList, Tick tick,
                                                                              OutputDeviceType shownOn);
    [[nodiscard]] static int GetWidthOfClefsAtTick(const ObjectList& keySigList, Tick tick, OutputDeviceType shownOn);

    // While one lives on a thread, the clef lookups there on its list walk the
    // list once for each stave and answer from what they found: building a
    // page asks for the clef of every note on it and files no sign meanwhile.
    // A list whose length changes is walked again.
    class ClefScope {
    public:
        explicit ClefScope(const ObjectList& keySigList);
        ~ClefScope();
        ClefScope(const ClefScope&) = delete;
        ClefScope& operator=(const ClefScope&) = delete;

        struct Memo;

    private:
        std::unique_ptr<Memo> m_memo;
        Memo* m_outer;
    };

private:
    // The tick of the key signature the finder gives, or none.
    using KeySigFinder = std::function<std::optional<Tick>(Tick)>;

    // The room of the key signatures at the tick of the one the finder gives:
    // the widest of them, counting the naturals that cancel the previous key
    // when cancel is set.
    [[nodiscard]] static std::expected<TickAndSpace, Error> GetSizeOfKeySig(const ObjectList& keySigList, Tick tick,
                                                                            bool cancel, const Predicate& predicate,
                                                                            const KeySigFinder& finder);
};

} // namespace qs::bl
