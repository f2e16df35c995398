#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gsl/gsl>

#include "common/tickrange.h"
#include "qscore/song/iundo.h"
#include "qscore/song/recordedplaces.h"
#include "qscore/song/undorecordlist.h"
#include "qscore/song/undoreplaytarget.h"

namespace qs {

class INotifier;
class IProgramServices;
class IUndoManager;

// Told on the notifier when a step that changed nothing is taken back.
inline constexpr const char* kUndoStepDroppedKey = "UndoStepDropped";

// The undo and redo lists. An operation in the undo list reads: a marker with
// its caption, its records in the order they were made, and a closing marker
// with the same caption, appended only when the next operation opens or the
// list is replayed.
class UndoList : public IUndo {
public:
    static constexpr int kDefaultLimit = 50000;
    // Below this many markers the list is never trimmed.
    static constexpr std::size_t kMinMarkersToTrim = 10;
    // A replay takes the records of its operation out this many at a time.
    static constexpr std::size_t kReplayBatch = 4096;

    // With the program's services, an ending step tells its ticks on their
    // notifier, and a trim its progress, for the main window to show, when
    // the user asked to see it ("Preferences.ShowUndoTrim").
    explicit UndoList(gsl::not_null<IUndoManager*> manager, const IProgramServices* services = nullptr);
    UndoList(const UndoList&) = delete;
    UndoList& operator=(const UndoList&) = delete;
    ~UndoList() override;

    void Register(const std::shared_ptr<IUndoable>& after, const std::shared_ptr<IUndoable>& before,
                  const std::string& caption) override;
    void EndStep() override;
    [[nodiscard]] bool IsStepOpen() const override { return m_stepOpen; }
    void EndStepUntold() override;
    [[nodiscard]] std::optional<TickRange> TakeUntoldStep() override;
    void Trace() const override;
    void Clear() override;
    void Undo(const std::shared_ptr<ISong>& song) override;
    void Redo(const std::shared_ptr<ISong>& song) override;
    // The same, on any target; the song's forms call these.
    void Undo(const UndoReplayTarget& target);
    void Redo(const UndoReplayTarget& target);
    std::string GetUndoCaption() const override;
    std::string GetRedoCaption() const override;
    void OnNextOperation() override;
    void ClearUndoList(bool unused = true) override;
    void ClearRedoList(bool unused = true) override;
    // Also an operation whose every record is a change that changed nothing
    // (OK on a dialog whose values were set again as they were): each
    // changed object holds its saved state again, where it stood.
    bool DropEmptyOperation() override;
    // The newest operation is open, and taking it back gives the redo list
    // back as it was before it opened.
    [[nodiscard]] bool KeepsRedoForOpenStep() const { return m_redoClearPending || m_redoIsSetAside; }
    int GetUndoCount() const override;
    int GetRedoCount() const override;
    bool CanUndo() const override;
    bool IsUndoListEmpty() const override;
    bool IsRedoListEmpty() const override;
    void SetLimit(int limit) override;
    int GetLimit() const override;

    const UndoRecordList& GetUndoRecords() const { return m_undoList; }
    const UndoRecordList& GetRedoRecords() const { return m_redoList; }

private:
    static void CloseOperation(UndoRecordList& list);
    void ForgetRedoSetAside();
    // Undo and Redo end the step being recorded and all it kept for a drop.
    void ForgetStepRecording();
    // Where the newest operation opens, when it is open and holds no change.
    [[nodiscard]] std::optional<std::size_t> NewestOperationIfUnchanged() const;
    // The ticks of the objects recorded since the open step's marker, before
    // and after their changes; none when it recorded nothing.
    [[nodiscard]] std::optional<TickRange> OpenStepRange() const;
    void TrimUndoList();
    // The program's notifier, as it stands now; null without the services.
    [[nodiscard]] INotifier* Notifier() const;
    // The notifier that tells of a trim, when the user asked to see trims; null otherwise.
    [[nodiscard]] INotifier* TrimWatcher() const;
    static void ReplayOperation(const UndoReplayTarget& target, UndoRecordList& from, UndoRecordList& to);
    static void SetAsideRecordedSince(UndoRecordList& list, std::uint64_t end, std::vector<UndoObject>& setAside);
    static void ReplayRecord(const UndoReplayTarget& target, UndoObject& record, UndoRecordList& to,
                             RecordedPlaces& replayed);
    static void PutBackInPlace(const UndoReplayTarget& target, const std::shared_ptr<IUndoable>& object, int place);

    IUndoManager* m_manager;
    const IProgramServices* m_services;
    UndoRecordList m_undoList;
    UndoRecordList m_redoList;
    int m_limit{kDefaultLimit};
    bool m_trimming{false};
    bool m_stepOpen{false};
    // The open step has recorded nothing yet: the redo list is as it was.
    bool m_redoClearPending{false};
    // The redo list as the open step's first record found it.
    std::deque<UndoObject> m_redoSetAside;
    bool m_redoIsSetAside{false};
    std::optional<TickRange> m_untoldStep;
    // The objects the open step has recorded: an object's place is told by
    // an entry after it that none of its records names.
    RecordedPlaces m_recorded;
};

} // namespace qs
