#pragma once

#include <memory>

#include "qscore/base/ipersistable.h"
#include "qscore/base/songsettings.h"
#include "qscore/objects/iundoable.h"

namespace qs {

class INotifier;
class ISong;
class IUndoManager;
class Track;

// What of the song's own state, beside its lists, a record keeps.
enum class SongStatePart { Settings, CurrentTrack };

// One part of the song's own state as an undoable object: the live record
// reads the song, its copies hold what the song had. A step that changes the
// song's settings or its current track records one, so that Undo gives them
// back with the music and Redo takes them again.
class SongStateRecord final : public IUndoable {
public:
    SongStateRecord(std::weak_ptr<ISong> song, INotifier* notifier, SongStatePart part);

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    [[nodiscard]] int GetClassNumber() const override { return 0; }
    [[nodiscard]] unsigned GetKey() const override { return 0; }
    [[nodiscard]] bool IsSameObject(const IPersistable& /*other*/) const override { return false; }
    [[nodiscard]] int GetId() const override { return 0; }
    void SetId(int /*id*/) override {}
    [[nodiscard]] int GetLastOpCount() const override { return -1; }
    void NotifyRemoved() const override {}
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] bool IsLastOpCount(int /*opCount*/) const override { return false; }
    void CopyFrom(const IPersistable& /*other*/) override {}

private:
    std::weak_ptr<ISong> m_song;
    INotifier* m_notifier;
    SongStatePart m_part;
    SongSettings m_settings;
    std::shared_ptr<Track> m_currentTrack;
};

// Records the part of the song's state as it stands, before the open step
// changes it; nothing while recording is off.
void RecordSongState(const std::shared_ptr<ISong>& song, INotifier* notifier, IUndoManager& undoManager,
                     SongStatePart part);

// Tells the page what a change of the song's settings asks of it: its music
// fonts follow the staff space, and its grid the divisions.
void AnnounceSettingsChange(INotifier& notifier, int lineGapBefore, Tick ticksPerDivisionBefore, int lineGap,
                            Tick ticksPerDivision);

} // namespace qs
