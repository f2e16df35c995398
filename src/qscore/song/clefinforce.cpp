#include "qscore/song/clefinforce.h"

#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/song/isong.h"

namespace qs {

std::expected<ClefType, Error> ClefTypeInForce(const ISong& song, Tick tick, const Stave& stave)
{
    const auto clef = bl::KeySigUtils::ClefForTick(song.GetKeySigList(), tick, &stave);
    if (!clef) return std::unexpected(clef.error());
    return (*clef)->GetClefType();
}

} // namespace qs
