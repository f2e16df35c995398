#pragma once

#include <memory>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "qscore/base/ipersistable.h"

namespace qs {
class Stave;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// Tempo marks, time signatures and key signatures for a test that files or lists them and
// then asks the song or the bar arithmetic about them, so that it compiles
// without the signs' classes.
[[nodiscard]] std::shared_ptr<IPersistable> MakeTempoAt(const ScoreServices& services, Tick tick, int tempo);
[[nodiscard]] std::shared_ptr<IPersistable> MakeTimeSigAt(const ScoreServices& services, Tick tick, int numerator,
                                                          int denominator);
// Of no track, in the key's major mode.
[[nodiscard]] std::shared_ptr<IPersistable>
MakeKeySigAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave, Tick tick, KeySigType type);

} // namespace qs::test
