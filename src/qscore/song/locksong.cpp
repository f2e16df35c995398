/*
 * Turns a weak song reference into an owning one, or logs the loss and returns empty.
 */
#include "qscore/song/locksong.h"

#include "common/logger.h"
#include "qscore/song/isong.h"

namespace qs {

std::shared_ptr<ISong> LockSong(const std::weak_ptr<ISong>& song, std::string_view failureText, SongLossLog level,
                                std::source_location where)
{
    // One lock both tests and takes ownership, so the song cannot go in between.
    auto locked = song.lock();
    if (!locked) {
        const auto severity = level == SongLossLog::Debug ? logger::debug : logger::error;
        QS_LOG_SEV_AT(severity, where) << failureText;
    }
    return locked;
}

} // namespace qs
