#pragma once

#include <optional>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class MusicObjectImpl;
class Stave;

// The key of the key signature in force at the object's tick on its stave;
// C major for an object without a stave or before any key signature.
[[nodiscard]] KeySigDetails KeyInForce(const ObjectList& keySigList, const MusicObjectImpl& object);
// The same at the tick on the stave, for a reader that holds no object there.
[[nodiscard]] KeySigDetails KeyInForce(const ObjectList& keySigList, Tick tick, const Stave& stave);
// The key of the key signature in force there; empty before any, for a
// reader with a default key of its own.
[[nodiscard]] std::optional<KeySigDetails> FiledKeyInForce(const ObjectList& keySigList, Tick tick, const Stave& stave);

} // namespace qs
