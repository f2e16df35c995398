#include "qscore/objects/readdtosongguard.h"

#include <utility>

#include "common/logger.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/undorecordingpause.h"

namespace qs {

ReAddToSongGuard::ReAddToSongGuard(std::shared_ptr<ISong> song, std::shared_ptr<const IPersistable> object,
                                   IUndoManager& undoManager)
    : m_song(std::move(song)),
      m_object(std::move(object)),
      m_undoManager(undoManager)
{}

void ReAddToSongGuard::Arm()
{
    if (m_armed || !m_song || !m_object || !m_song->IsInSong(m_object)) return;
    const UndoRecordingPause pause(&m_undoManager);
    m_wasSelected = m_song->GetSelectList().IsSelected(Selectable().get());
    m_song->DetachFromList(m_object, ShouldDelete::No);
    m_armed = true;
}

std::shared_ptr<ISelectable> ReAddToSongGuard::Selectable() const
{
    return std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(m_object));
}

ReAddToSongGuard::~ReAddToSongGuard()
{
    if (!m_armed) return;
    try {
        const UndoRecordingPause pause(&m_undoManager);
        // Filed again as itself: given to a sign of its kind at its new place,
        // as a new one is, it would leave the song, and undo could not file it back.
        m_song->AddToList(m_object, ShouldDelete::No);
        if (const auto selectable = Selectable(); m_wasSelected && selectable) {
            m_song->GetSelectList().AddObject(selectable);
        }
    } catch (const std::exception& e) {
        QS_LOG(error) << "could not file the object again: " << e.what();
    }
}

} // namespace qs
