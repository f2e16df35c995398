#include "qscore/objects/keyinforce.h"

#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object)
{
    const auto stave = object.GetStave();
    if (!stave) return {};
    const auto keySig = bl::KeySigUtils::KeySigForTick(keySigList, object.GetTick(), stave.get());
    return keySig ? KeySigDetails{keySig->GetKeySigType(), keySig->GetKeySigMode()} : KeySigDetails{};
}

} // namespace qs
