/*
 * Narrows the lookups inherited from StaveSignLookups to KeySig and Clef, so that callers can work
 * with the markings themselves.
 */
#include "qscore/markings/keysigutils.h"

#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"

namespace qs::bl {

std::shared_ptr<KeySig> KeySigUtils::KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                   gsl::not_null<const Stave*> stave)
{
    // The cast shares ownership of the object found, and passes an empty result on as empty.
    return std::dynamic_pointer_cast<KeySig>(KeySigInForce(keySigList, tick, stave));
}

std::expected<std::shared_ptr<Clef>, Error> KeySigUtils::ClefForTick(const ObjectList& keySigList, Tick tick,
                                                                     gsl::not_null<const Stave*> stave)
{
    const auto clef = ClefInForce(keySigList, tick, stave);
    if (!clef) return std::unexpected(clef.error());
    return std::dynamic_pointer_cast<Clef>(*clef);
}

} // namespace qs::bl
