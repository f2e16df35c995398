#pragma once

#include <memory>
#include <optional>

#include "qscore/song/iundomanager.h"
#include "qscore/song/undolist.h"

namespace qs {

class IProgramServices;

// The undo system's counters and the undo list they govern; lives from
// start-up to shutdown and outlives every song.
class UndoManager : public IUndoManager {
public:
    // The program's services tell trims whether to show their progress;
    // without them they show none.
    explicit UndoManager(const IProgramServices* services = nullptr);
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    ~UndoManager() override;

    void BeginOperation() override;
    void RedoOperation() override;
    int EndOperation() override;
    void ResetOperation() override;
    void MarkChanged() override;
    bool InOperation() const override;
    bool DropEmptyOperation() override;
    void Enable(bool enable) override;
    bool IsEnabled() const override;
    bool GetFlag() const override;
    void SetFlag(bool replaying) override;
    void SetSequence(int sequence) override;
    int GetSequence() const override;
    void NextSequence() override;
    UndoList& GetUndo() override;
    const UndoList& GetUndo() const override;

private:
    int m_position{0};
    // Where the song on disk stands; none once no Undo or Redo can reach it.
    std::optional<int> m_savedPosition{0};
    // Where it stood when the newest operation opened.
    std::optional<int> m_savedBeforeStep{0};
    bool m_changedOutsideSteps{false};
    int m_enableCount{1};
    bool m_replaying{false};
    int m_sequence{0};
    std::unique_ptr<UndoList> m_undo;
};

} // namespace qs
