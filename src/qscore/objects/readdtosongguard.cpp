#include "qscore/objects/readdtosongguard.h"

#include <utility>

#include "common/logger.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/scoreobjectbehind.h"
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
    if (m_armed || !m_song || !m_object) return;
    const UndoRecordingPause pause(&m_undoManager);
    // Told through the score object behind it: a whole-song shift or undo
    // asks this of every object, and a cross cast compares type names.
    auto* selectable = SideAs<ISelectable>(const_cast<IPersistable*>(m_object.get()));
    const bool selected = selectable != nullptr && m_song->GetSelectList().IsSelected(selectable);
    if (!m_song->TakeOutToRefile(m_object)) return;
    if (selected) {
        m_wasSelected = std::shared_ptr<ISelectable>(std::const_pointer_cast<IPersistable>(m_object), selectable);
    }
    m_armed = true;
}

ReAddToSongGuard::~ReAddToSongGuard()
{
    if (!m_armed) return;
    try {
        const UndoRecordingPause pause(&m_undoManager);
        // Filed again as itself: given to a sign of its kind at its new place,
        // as a new one is, it would leave the song, and undo could not file it back.
        m_song->FileAgain(m_object);
        if (m_wasSelected) m_song->GetSelectList().AddObject(m_wasSelected);
    } catch (const std::exception& e) {
        QS_LOG(error) << "could not file the object again: " << e.what();
    }
}

} // namespace qs
