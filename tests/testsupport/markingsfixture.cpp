#include "testsupport/markingsfixture.h"

#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/timesig.h"

namespace qs::test {

std::shared_ptr<Clef> MarkingsFixture::AddClef(const std::shared_ptr<Stave>& on, Tick tick, ClefType type,
                                               int scalePercent)
{
    auto clef = Make<Clef>(on, tick, type, scalePercent);
    song->AddToList(clef, ShouldDelete::No);
    return clef;
}

std::shared_ptr<KeySig> MarkingsFixture::AddKeySig(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type)
{
    auto keySig = Make<KeySig>(on, tick, KeySigDetails{type, 0}, 0);
    song->AddToList(keySig, ShouldDelete::No);
    return keySig;
}

std::shared_ptr<TimeSig> MarkingsFixture::AddTimeSig(Tick tick, int numerator, int denominator, bool alternate)
{
    auto timeSig = MakeTimeSig(Services(), tick, numerator, denominator, alternate);
    song->AddToList(timeSig);
    return timeSig;
}

} // namespace qs::test
