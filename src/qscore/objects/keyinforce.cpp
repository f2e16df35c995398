#include "qscore/objects/keyinforce.h"

#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object)
{
    const auto stave = object.GetStave();
    if (!stave) return {};
    return KeyInForce(keySigList, object.GetTick(), *stave);
}

KeySigDetails KeyInForce(const ObjectList& keySigList, Tick tick, const Stave& stave)
{
    const auto keySig = bl::KeySigUtils::KeySigForTick(keySigList, tick, &stave);
    return keySig ? KeySigDetails{keySig->GetKeySigType(), keySig->GetKeySigMode()} : KeySigDetails{};
}

} // namespace qs
