#include "qscore/song/newsong.h"

#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/song/listutils.h"
#include "qscore/song/song.h"

namespace qs {

void AddStartingTimeAndTempo(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                             int denominator, int tempo)
{
    auto timeSig = MakeTimeSig(services, 0, numerator, denominator, false);
    auto tempoMark = MakeTempo(services, 0, tempo);
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, timeSig, ShouldDelete::Yes);
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, tempoMark, ShouldDelete::Yes);
}

void AddFirstSongObjects(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                         int denominator, int tempo)
{
    AddStartingTimeAndTempo(services, song, numerator, denominator, tempo);
    auto twoEight = MakeTimeSig(services, 0, 2, 8, false);
    bl::ListUtils::Add(song->GetGlobalList(), *services.notifier, *services.undoManager, twoEight, ShouldDelete::Yes);
}

} // namespace qs
