/*
 * Finds the key that applies at a tick on a stave; each function hands on to the next, and the
 * last does the search.
 */
#include "qscore/objects/keyinforce.h"

#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object)
{
    const auto stave = object.GetStave();
    // Tested before the stave is dereferenced below; the default details are the answer.
    if (!stave) return {};
    return KeyInForce(keySigList, object.GetTick(), *stave);
}

KeySigDetails KeyInForce(const ObjectList& keySigList, Tick tick, const Stave& stave)
{
    return FiledKeyInForce(keySigList, tick, stave).value_or(KeySigDetails{});
}

std::optional<KeySigDetails> FiledKeyInForce(const ObjectList& keySigList, Tick tick, const Stave& stave)
{
    const auto keySig = bl::KeySigUtils::KeySigForTick(keySigList, tick, &stave);
    // Kept apart from a filed signature of the default key, which value_or would hide.
    if (!keySig) return std::nullopt;
    return KeySigDetails{keySig->GetKeySigType(), keySig->GetKeySigMode()};
}

} // namespace qs
