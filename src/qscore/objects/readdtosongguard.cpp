#include "qscore/objects/readdtosongguard.h"

#include <utility>

#include "common/logger.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"

namespace qs {

namespace {

// Suspends undo recording for as long as it lives.
class RecordingPause {
public:
    explicit RecordingPause(IUndoManager& undoManager) : m_undoManager(undoManager) { m_undoManager.Enable(false); }
    RecordingPause(const RecordingPause&) = delete;
    RecordingPause& operator=(const RecordingPause&) = delete;
    ~RecordingPause() { m_undoManager.Enable(true); }

private:
    IUndoManager& m_undoManager;
};

} // namespace

ReAddToSongGuard::ReAddToSongGuard(std::shared_ptr<ISong> song, std::shared_ptr<const IPersistable> object,
                                   IUndoManager& undoManager)
    : m_song(std::move(song)),
      m_object(std::move(object)),
      m_undoManager(undoManager)
{}

void ReAddToSongGuard::Arm()
{
    if (m_armed || !m_song || !m_object || !m_song->IsInSong(m_object)) return;
    RecordingPause pause(m_undoManager);
    m_song->DetachFromList(m_object, ShouldDelete::No);
    m_armed = true;
}

ReAddToSongGuard::~ReAddToSongGuard()
{
    if (!m_armed) return;
    try {
        RecordingPause pause(m_undoManager);
        m_song->AddToList(m_object);
    } catch (const std::exception& e) {
        QS_LOG(error) << "could not file the object again: " << e.what();
    }
}

} // namespace qs
