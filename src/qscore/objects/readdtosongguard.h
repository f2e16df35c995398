#pragma once

#include <memory>

namespace qs {

class IPersistable;
class ISelectable;
class ISong;
class IUndoManager;

// Takes an object out of its song's list while a value its sort key depends on
// changes, and files it again under its new key when the guard goes, also when
// an exception passes. Neither step records undo.
class ReAddToSongGuard {
public:
    ReAddToSongGuard(std::shared_ptr<ISong> song, std::shared_ptr<const IPersistable> object,
                     IUndoManager& undoManager);
    ReAddToSongGuard(const ReAddToSongGuard&) = delete;
    ReAddToSongGuard& operator=(const ReAddToSongGuard&) = delete;
    ~ReAddToSongGuard();

    // Detaches the object when the song holds it.
    void Arm();

private:
    std::shared_ptr<ISong> m_song;
    std::shared_ptr<const IPersistable> m_object;
    IUndoManager& m_undoManager;
    bool m_armed{false};
    // Taking the object out of its list drops it from the selection; it
    // comes back selected. Null when it was not selected.
    std::shared_ptr<ISelectable> m_wasSelected;
};

} // namespace qs
