#include "qscore/objects/pad.h"

#include <algorithm>

namespace qs {

namespace {

constexpr int kPadClassNumber = 306;

} // namespace

Pad::Pad(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
         gsl::not_null<IUndoManager*> undoManager, Tick tick, int padSpace)
    : JumpImpl(context, song, notifier, undoManager, tick, ObjectType::Pad), m_padSpace(std::max(padSpace, 0))
{
}

int Pad::GetClassNumber() const
{
    return kPadClassNumber;
}

std::string Pad::GetTypeName() const
{
    return "Pad";
}

std::shared_ptr<IUndoable> Pad::CloneForUndo() const
{
    return std::make_shared<Pad>(*this);
}

bool Pad::IsStaveAttribute() const
{
    return true;
}

DisplayObjectType Pad::GetDisplayObjectType() const
{
    return DisplayObjectType::Pad;
}

} // namespace qs
