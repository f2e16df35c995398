#include "qscore/song/undomanager.h"

namespace qs {

UndoManager::UndoManager(const IProgramServices* services) : m_undo(std::make_unique<UndoList>(this, services)) {}

UndoManager::~UndoManager() = default;

void UndoManager::BeginOperation() { ++m_depth; }

int UndoManager::EndOperation()
{
    if (m_depth > 0) --m_depth;
    return m_depth;
}

void UndoManager::ResetOperation() { m_depth = 0; }

bool UndoManager::InOperation() const { return m_depth != 0; }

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
