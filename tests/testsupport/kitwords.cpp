/*
 * Constructs a text or a lyric and returns it as the IPersistable a song files. Neither function
 * files the object: until the caller does so, it belongs to no song through this code.
 */
#include "testsupport/kitwords.h"

#include "qscore/markings/lyric.h"
#include "qscore/markings/text.h"

namespace qs::test {

std::shared_ptr<IPersistable> MakeTextAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                         geom::Point<int> where, int onPages, const std::string& text,
                                         const SharedFont& font, int alignment)
{
    return std::make_shared<Text>(services, track, where, onPages, text, font, alignment);
}

// Unlike a text, which gets a point and a page setting, a lyric is placed by stave, tick and
// pitch, with xAdjust passed beside them.
std::shared_ptr<IPersistable> MakeLyricAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                          const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch, int xAdjust,
                                          const std::string& text, const SharedFont& font, int alignment)
{
    return std::make_shared<Lyric>(services, track, stave, tick, pitch, xAdjust, text, font, alignment);
}

} // namespace qs::test
