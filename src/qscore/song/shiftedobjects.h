#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/musictypes.h"
#include "qscore/objects/iundoable.h"

namespace qs {

class MusicObjectImpl;
class Song;

// The objects a region command moves in time, kept in the undo list as one
// change: its saved state is the tick each stood at. A whole-song region
// edit moves nearly every object, and a copy of each, made, kept, and made
// again by each Undo and Redo, cost more than the move itself.
//
// The song keeps it only for a move that filing the objects again in their
// list order under their saved ticks undoes exactly: no object that stays
// shares a list key with one that moves (see Song::ShiftObjects).
class ShiftedObjects final : public IUndoable {
public:
    using Objects = std::vector<std::shared_ptr<MusicObjectImpl>>;

    // The objects in the order of the song's lists.
    ShiftedObjects(std::weak_ptr<Song> song, std::shared_ptr<const Objects> objects);

    // The ticks the objects stand at now.
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    // Moves each object back to its saved tick, and files them again.
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] std::optional<TickRange> GetTickRange() const override;

    // Not an object of the song: no class, key, id or place of its own.
    [[nodiscard]] int GetClassNumber() const override { return 0; }
    [[nodiscard]] unsigned GetKey() const override { return 0; }
    [[nodiscard]] bool IsSameObject(const IPersistable&) const override { return false; }
    [[nodiscard]] int GetId() const override { return 0; }
    void SetId(int) override {}
    [[nodiscard]] int GetLastOpCount() const override { return -1; }
    void NotifyRemoved() const override {}
    [[nodiscard]] bool IsLastOpCount(int) const override { return false; }
    void CopyFrom(const IPersistable&) override {}

private:
    std::weak_ptr<Song> m_song;
    std::shared_ptr<const Objects> m_objects;
    // A saved state's ticks, one for each object; empty in the live record,
    // whose ticks are the objects' own.
    std::vector<Tick> m_ticks;
};

} // namespace qs
