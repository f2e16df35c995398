#include "qscore/song/undomanager.h"

namespace qs {

UndoManager::UndoManager(const IProgramServices* services) : m_undo(std::make_unique<UndoList>(this, services)) {}

UndoManager::~UndoManager() = default;

void UndoManager::BeginOperation()
{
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
    if (!m_undo->DropEmptyOperation()) return false;
    --m_position;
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
