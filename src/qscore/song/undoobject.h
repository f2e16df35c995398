#pragma once

#include <memory>
#include <string>

namespace qs {

class IUndoable;

enum class UndoObjectKind : int {
    Marker = 1,  // an operation opens or closes; carries the caption
    Added = 2,   // an object was filed into the song
    Removed = 3, // an object was taken out of the song
    Changed = 4, // an object is about to change; the saved state is its copy
};

// One record of the undo or redo list. Copies share the objects they name.
class UndoObject {
public:
    static UndoObject MakeMarker(std::string caption);
    static UndoObject MakeAdded(std::shared_ptr<IUndoable> object);
    // The place is where the object stood among the entries of its key, where
    // a replay puts it back (IUndoable::PlaceInSong); -1 where none is kept.
    static UndoObject MakeRemoved(std::shared_ptr<IUndoable> object, int place = -1);
    static UndoObject MakeChanged(std::shared_ptr<IUndoable> object, std::shared_ptr<const IUndoable> savedState,
                                  int place = -1);

    UndoObjectKind GetKind() const { return m_kind; }
    bool IsMarker() const { return m_kind == UndoObjectKind::Marker; }
    const std::shared_ptr<IUndoable>& GetObject() const { return m_object; }
    // A change's saved state; empty for the other kinds.
    std::shared_ptr<const IUndoable> GetSavedState() const;
    // The same, not shared: for a walk over many records that only reads them.
    const IUndoable* SavedStateOrNull() const
    {
        return m_kind == UndoObjectKind::Changed ? static_cast<const IUndoable*>(m_extra.get()) : nullptr;
    }
    // A marker's caption; empty for the other kinds.
    const std::string& GetCaption() const;
    // Where a removed or changed object stood among the entries of its key; -1 when unknown.
    int GetPlace() const { return m_place; }

    // Drops what the record keeps alive once it has been replayed.
    void ReleaseReferences();

private:
    UndoObject(UndoObjectKind kind, std::shared_ptr<IUndoable> object, std::shared_ptr<const void> extra,
               int place = -1);

    UndoObjectKind m_kind;
    // Beside the kind, in what would be padding: a record grows no bigger.
    int m_place;
    std::shared_ptr<IUndoable> m_object;
    // A change's saved state or a marker's caption, which no record needs
    // both of: one big operation holds hundreds of thousands of records,
    // and each is fresh memory.
    std::shared_ptr<const void> m_extra;
};

} // namespace qs
