#include "testsupport/kitsigns.h"

#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"

namespace qs::test {

std::shared_ptr<IPersistable> MakeTempoAt(const ScoreServices& services, Tick tick, int tempo)
{
    return MakeTempo(services, tick, tempo);
}

std::shared_ptr<IPersistable> MakeTimeSigAt(const ScoreServices& services, Tick tick, int numerator, int denominator)
{
    return MakeTimeSig(services, tick, numerator, denominator, false);
}

std::shared_ptr<IPersistable> MakeKeySigAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                           Tick tick, KeySigType type)
{
    return std::make_shared<KeySig>(services, std::weak_ptr<Track>{}, stave, tick, type, 0);
}

} // namespace qs::test
