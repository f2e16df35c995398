#include "qscore/play/playobjects.h"

#include "qscore/play/imidieventplayer.h"
#include "qscore/play/iplayer.h"
#include "qscore/play/playtimer.h"
#include "qscore/play/playtimertick.h"

namespace qs {

void PlayObjects::Set(Refs refs)
{
    Refs old;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_refs, std::move(refs));
    }
    // The old objects go outside the lock: a timer waits for its tick, and
    // that tick may be copying under this lock.
}

PlayObjects::Refs PlayObjects::Copy() const
{
    std::lock_guard lock(m_mutex);
    return m_refs;
}

void PlayTimerCallback(const PlayObjects& objects)
{
    const auto refs = objects.Copy();
    if (refs.player) {
        PlayTimerTick(refs.player, refs.eventPlayer.get(), refs.timer.get());
    } else if (refs.eventPlayer) {
        refs.eventPlayer->NotifyStopped(kStopRequested, 0);
    }
}

} // namespace qs
