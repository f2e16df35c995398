/*
 * Files a song's opening signs in its global list; ShouldDelete::Yes makes a sign already there at
 * the same tick, type and stave take the new data instead of standing beside a second one.
 */
#include "qscore/song/newsong.h"

#include "qscore/markings/markingfactory.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/listutils.h"
#include "qscore/song/song.h"

namespace qs {

void AddStartingTimeAndTempo(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                             int denominator, int tempo)
{
    auto timeSig = AsPersistable(markingfactory::MakeTimeSig(services, numerator, denominator, false));
    auto tempoMark = AsPersistable(markingfactory::MakeTempo(services, tempo));
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, timeSig, ShouldDelete::Yes);
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, tempoMark, ShouldDelete::Yes);
}

void AddFirstSongObjects(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                         int denominator, int tempo)
{
    AddStartingTimeAndTempo(services, song, numerator, denominator, tempo);
    auto twoEight = AsPersistable(markingfactory::MakeTimeSig(services, 2, 8, false));
    // Must come after the default signature is filed: Add then copies 2/8 into that object, which
    // keeps its id, and twoEight itself is not filed or announced. In the reverse order the
    // default would overwrite the 2/8.
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, twoEight, ShouldDelete::Yes);
}

} // namespace qs
