/*
 * Layers a song's own settings over those of the context's current song, giving a writer one
 * merged set.
 */
#include "qscore/io/settingstowrite.h"

#include "qscore/context/iqscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::io {

SongSettings SettingsToWrite(const ISong& song, const IQSContext& context)
{
    return song.GetSettings().Over(CurrentSongOf(context).GetSongSettings());
}

} // namespace qs::io
