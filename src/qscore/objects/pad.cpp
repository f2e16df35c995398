/*
 * Takes its tick through JumpImpl and its width through PadSpacing, and saves an undo copy before
 * a stretch changes the width.
 */
#include "qscore/objects/pad.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/layout/layout.h"

namespace qs {

namespace {

constexpr int kPadClassNumber = 306;

} // namespace

Pad::Pad(const ScoreServices& services, Tick tick, int padSpace)
    : JumpImpl(services, tick, ObjectType::Pad),
      PadSpacing(std::max(padSpace, 0))
{}

int Pad::GetClassNumber() const { return kPadClassNumber; }

std::string Pad::GetTypeName() const { return "Pad"; }

std::shared_ptr<IUndoable> Pad::CloneForUndo() const { return std::make_shared<Pad>(*this); }

void Pad::BuildUndoObject() { SaveUndoCopy(kSongLockFailure, UndoCheckOrder::SongFirst); }

void Pad::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    // The reference cast throws std::bad_cast unless the source is a Pad.
    m_padSpace = dynamic_cast<const Pad&>(other).m_padSpace;
}

void Pad::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The pointer cast gives null for an empty or foreign copy, so the check becomes false instead
    // of throwing.
    RestoreFromCopy(saved, dynamic_cast<const Pad*>(saved.get()) != nullptr);
}

bool Pad::IsStaveAttribute() const { return true; }

DisplayObjectType Pad::GetDisplayObjectType() const { return DisplayObjectType::Pad; }

void Pad::Stretch(int padSpace)
{
    if (padSpace == m_padSpace) return;
    // The copy must be saved while m_padSpace still holds the old width.
    BuildUndoObject();
    m_padSpace = std::max(padSpace, 1);
    NotifyRefresh();
}

} // namespace qs
