#include "qscore/markings/keysigutils.h"

#include "qscore/markings/keysig.h"

namespace qs::bl {

std::shared_ptr<KeySig> KeySigUtils::KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                   gsl::not_null<const Stave*> stave)
{
    std::shared_ptr<KeySig> inForce;
    for (const auto& [key, entry] : keySigList) {
        auto keySig = std::dynamic_pointer_cast<KeySig>(entry);
        if (!keySig || keySig->GetStave().get() != stave.get()) {
            continue;
        }
        if (keySig->GetTick() > tick) {
            break;
        }
        inForce = keySig;
    }
    return inForce;
}

} // namespace qs::bl
