#pragma once

#include "qscore/base/songsettings.h"

namespace qs {
class IQSContext;
class ISong;
} // namespace qs

namespace qs::io {

// The settings a writer stores with a song: the song's own, and for any it
// holds none of, as a song never shown may not, those the context shows.
[[nodiscard]] SongSettings SettingsToWrite(const ISong& song, const IQSContext& context);

} // namespace qs::io
