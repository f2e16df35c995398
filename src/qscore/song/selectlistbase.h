/*
 * Declares the common base of the selection lists: it implements the whole list interface except
 * Clone, which each derived list supplies. The constructor is protected and takes the notifier
 * that decides between announcing and silence, together with the starting entries. The state is
 * shared with the derived classes, which read it to build their clones.
 */
#pragma once

#include <memory>

#include <gsl/gsl>

#include "common/actiontype.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/selectionentries.h"

namespace qs {

class IPersistable;
class ISong;
class INotifier;
class IUndoManager;

// The operations both selection lists share. A list with a notifier
// announces every change; one without stays silent.
class SelectListBase : public ISelectList {
public:
    // Copies are made through Clone, where the derived class chooses whether the copy keeps a
    // notifier.
    SelectListBase(const SelectListBase&) = delete;
    SelectListBase& operator=(const SelectListBase&) = delete;
    ~SelectListBase() override;

    // Takes a non-const reference because the contents are swapped in.
    void SetObjects(Objects& objects) override;
    void AddObject(const std::shared_ptr<ISelectable>& object) override;
    void RemoveObject(const ISelectable* object) override;
    void RemoveObject(const std::shared_ptr<ISelectable>& object) override;
    void ToggleObject(const std::shared_ptr<ISelectable>& object) override;
    bool IsSelected(const ISelectable* object) const override;
    bool IsSelected(const std::shared_ptr<ISelectable>& object) const override;
    void ReadAheadOf(const ISelectable* object) const override;
    void Clear() override;
    // Deletes the selected objects themselves, where Clear only deselects them.
    void ClearObjects() override;
    std::shared_ptr<MusicObjectImpl> GetFirstObject() const override;
    std::pair<std::shared_ptr<MusicObjectImpl>, std::shared_ptr<MusicObjectImpl>> GetObjectRange() const override;
    std::shared_ptr<MusicObjectImpl> GetFirstStaveObject() const override;
    std::pair<int, int> GetTickRange() const override;
    SelectionSummary GetSummary() const override;
    const Objects& GetObjects() const override;
    Objects::const_iterator begin() const override;
    Objects::const_iterator end() const override;
    // From here to Reserve nothing is announced, even with a notifier. A caller that uses these on
    // the song's own selection has to see to the redraw itself.
    void AppendObject(const std::shared_ptr<ISelectable>& object) override;
    void ReplaceObjects(Objects& objects) override;
    void InsertObjects(std::size_t place, Objects& inserted, Objects& appended) override;
    // Empties the list as Clear does, but without telling anyone.
    void Reset() override;
    void Reserve(std::size_t count) override;
    int GetCount() const override;
    bool IsEmpty() const override;

protected:
    SelectListBase(std::weak_ptr<ISong> song, INotifier* notifier, IUndoManager* undoManager, SelectionEntries entries);

    void Announce(ActionType action, const ISelectable* object) const;
    // Objects the song deletes leave the selection silently.
    void ForgetDeleted(const IPersistable* object);

    // The song whose objects the list deletes.
    std::weak_ptr<ISong> m_song;
    // Null in a silent list, which Announce tests for. Not owned, so it must outlive the list.
    INotifier* m_notifier;
    // Not owned either; the clones are given the same pointer.
    IUndoManager* m_undoManager;
    SelectionEntries m_entries;
    // Set while the list deletes its own objects and clears itself afterwards.
    bool m_deletingSelection{false};
};

} // namespace qs
