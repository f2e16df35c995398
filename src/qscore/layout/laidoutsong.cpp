/*
 * Remembers the song a layout was taken for and compares ownership, so a layout taken without a
 * song matches none.
 */
#include "qscore/layout/laidoutsong.h"

#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

void LaidOutSong::Take()
{
    if (m_current != nullptr) m_song = m_current->GetSong();
}

bool LaidOutSong::IsCurrent() const
{
    if (m_current == nullptr) return true;
    const std::shared_ptr<const ISong> now = m_current->GetSong();
    return !m_song.owner_before(now) && !now.owner_before(m_song);
}

} // namespace qs
