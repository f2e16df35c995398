/*
 * Holds what bar marks with only a tick have in common: their list, their undo handling and their
 * default display type.
 */
#include "qscore/markings/jumpimpl.h"

#include "common/logger.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kNoPitchConversion = 4;

} // namespace

JumpImpl::JumpImpl(const ScoreServices& services, Tick tick, ObjectType objectType)
    : MusicObjectImpl(services, {}, {}, tick, -1, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0,
                      MusicObjectLinks{}, false)
{}

int JumpImpl::GetListType() const { return kGlobalList; }

PitchType JumpImpl::GetGroup() const { return static_cast<PitchType>(kNoPitchConversion); }

void JumpImpl::BuildUndoObject() { SaveUndoCopy(); }

void JumpImpl::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The cast tells RestoreFromCopy whether the saved object is a jump of some kind; a null
    // pointer gives false. It does not tell one concrete mark from another.
    RestoreFromCopy(saved, dynamic_cast<const JumpImpl*>(saved.get()) != nullptr, "unable to lock song.");
}

DisplayObjectType JumpImpl::GetDisplayObjectType() const { return DisplayObjectType::Jump; }

} // namespace qs
