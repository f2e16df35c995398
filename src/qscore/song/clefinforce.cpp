/*
 * The clef is looked up in the song's key signature list, and an error passes through unchanged.
 */
#include "qscore/song/clefinforce.h"

#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/isong.h"

namespace qs {

std::expected<ClefType, Error> ClefTypeInForce(const ISong& song, Tick tick, const Stave& stave)
{
    return bl::StaveSignLookups::ClefTypeInForce(song.GetKeySigList(), tick, &stave);
}

} // namespace qs
