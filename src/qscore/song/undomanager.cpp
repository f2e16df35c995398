#include "qscore/song/undomanager.h"

namespace qs {

UndoManager::UndoManager(const IProgramServices* services) : m_undo(std::make_unique<UndoList>(this, services)) {}

UndoManager::~UndoManager() = default;

void UndoManager::BeginOperation()
{
    m_savedBeforeStep = m_savedPosition;
    if (m_savedPosition && *m_savedPosition > m_position) m_savedPosition.reset();
    // An operation opened while recording is off (a file being read) is no
    // step that Undo could take back.
    if (IsEnabled()) ++m_position;
}

void UndoManager::RedoOperation() { ++m_position; }

int UndoManager::EndOperation() { return --m_position; }

void UndoManager::ResetOperation()
{
    m_savedPosition = m_position;
    m_changedOutsideSteps = false;
}

void UndoManager::MarkChanged() { m_changedOutsideSteps = true; }

bool UndoManager::InOperation() const { return m_changedOutsideSteps || m_savedPosition != m_position; }

bool UndoManager::DropEmptyOperation()
{
    // A step taken back before its first record leaves the redo list, and
    // with it a saved song ahead, within reach again.
    const bool redoKept = m_undo->KeepsRedoForOpenStep();
    if (!m_undo->DropEmptyOperation()) return false;
    --m_position;
    if (redoKept) m_savedPosition = m_savedBeforeStep;
    // The objects whose changes it recorded saved their copies in this
    // operation: their next change must save one again.
    NextSequence();
    return true;
}

void UndoManager::Enable(bool enable) { m_enableCount += enable ? 1 : -1; }

bool UndoManager::IsEnabled() const { return m_enableCount > 0; }

bool UndoManager::GetFlag() const { return m_replaying; }

void UndoManager::SetFlag(bool replaying) { m_replaying = replaying; }

void UndoManager::SetSequence(int sequence) { m_sequence = sequence; }

int UndoManager::GetSequence() const { return m_sequence; }

void UndoManager::NextSequence() { ++m_sequence; }

UndoList& UndoManager::GetUndo() { return *m_undo; }

const UndoList& UndoManager::GetUndo() const { return *m_undo; }

} // namespace qs
