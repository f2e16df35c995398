#pragma once

#include "qscore/base/objectlist.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class MusicObjectImpl;

// The key of the key signature in force at the object's tick on its stave;
// C major for an object without a stave or before any key signature.
[[nodiscard]] KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object);

} // namespace qs
