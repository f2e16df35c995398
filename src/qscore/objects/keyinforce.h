#pragma once

#include "qscore/layout/pitchconversion.h"
#include "qscore/song/objectlist.h"

namespace qs {

class MusicObjectImpl;

// The key of the key signature in force at the object's tick on its stave;
// C major for an object without a stave or before any key signature.
[[nodiscard]] KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object);

} // namespace qs
