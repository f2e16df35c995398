/*
 * Forwards the calls of a small editing interface to the MusicObjectImpl behind it. Self makes the
 * downcast, and each forwarder then calls the member of the same name, so virtual overrides of the
 * object's class still take effect. The helpers at the end convert between score objects and their
 * interfaces.
 */
#include "qscore/objects/imusicobjectedit.h"

#include <type_traits>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Every score object carries it; a field here would make each note bigger.
static_assert(std::is_empty_v<IMusicObjectEdit>);

namespace {

// The cast is unchecked: an IMusicObjectEdit that is not the base of a MusicObjectImpl would give
// undefined behaviour.
MusicObjectImpl& Self(IMusicObjectEdit& edit) { return static_cast<MusicObjectImpl&>(edit); }
const MusicObjectImpl& Self(const IMusicObjectEdit& edit) { return static_cast<const MusicObjectImpl&>(edit); }

} // namespace

IMusicObjectView& IMusicObjectEdit::ObjectView() { return Self(*this); }
const IMusicObjectView& IMusicObjectEdit::ObjectView() const { return Self(*this); }
const IPersistable& IMusicObjectEdit::Persistable() const { return Self(*this); }
// The object must already be owned by a shared_ptr, or shared_from_this throws; the result shares
// that ownership.
std::shared_ptr<MusicObjectImpl> IMusicObjectEdit::Shared() { return Self(*this).shared_from_this(); }
std::shared_ptr<ISelectable> IMusicObjectEdit::SharedSelectable() { return Self(*this).shared_from_this(); }
std::shared_ptr<const IPersistable> IMusicObjectEdit::SharedPersistable() const
{
    return Self(*this).shared_from_this();
}

bool IMusicObjectEdit::StartOperation(const std::string& caption, std::source_location where)
{
    // Passing `where` on keeps the location the caller gave, not that of this forwarder.
    return Self(*this).StartOperation(caption, where);
}
bool IMusicObjectEdit::MoveTo(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
{
    return Self(*this).MoveTo(tick, pitch, stave);
}
bool IMusicObjectEdit::IsPlayerPlaying() const { return Self(*this).IsPlayerPlaying(); }

// MusicObjectImpl needs its own member for each name forwarded here; if lookup found this one
// instead, the call would recurse without end.
void IMusicObjectEdit::BuildUndoObject() { Self(*this).BuildUndoObject(); }
void IMusicObjectEdit::SetTick(Tick tick) { Self(*this).SetTick(tick); }
void IMusicObjectEdit::SetPitch(NotePitch pitch) { Self(*this).SetPitch(pitch); }
void IMusicObjectEdit::SetStave(const std::shared_ptr<Stave>& stave) { Self(*this).SetStave(stave); }
void IMusicObjectEdit::NotifyRefresh() const { Self(*this).NotifyRefresh(); }
INotifier* IMusicObjectEdit::GetNotifier() const { return Self(*this).GetNotifier(); }
void IMusicObjectEdit::EditVisibility(bool isVisible) { Self(*this).EditVisibility(isVisible); }
void IMusicObjectEdit::SetTrackFromName(const std::string& name) { Self(*this).SetTrackFromName(name); }
void IMusicObjectEdit::SetStaveFromName(const std::string& name) { Self(*this).SetStaveFromName(name); }
void IMusicObjectEdit::SetXAdjust(double xAdjust) { Self(*this).SetXAdjust(xAdjust); }
int IMusicObjectEdit::GetPlayTickOffset() const { return Self(*this).GetPlayTickOffset(); }
void IMusicObjectEdit::SetPlayTickOffset(int offset) { Self(*this).SetPlayTickOffset(offset); }

// The conversion to the base needs the complete class, which is included here.
IMusicObjectEdit& EditOf(MusicObjectImpl& object) { return object; }
const IMusicObjectEdit& EditOf(const MusicObjectImpl& object) { return object; }

std::shared_ptr<MusicObjectImpl> ScoreObjectOf(const std::shared_ptr<IPartOwner>& owner)
{
    // Empty when the owner is null or not a score object, so the caller has to test the result.
    return std::dynamic_pointer_cast<MusicObjectImpl>(owner);
}

std::shared_ptr<MusicObjectImpl> ScoreObjectOf(const std::shared_ptr<ISelectable>& entry)
{
    return std::dynamic_pointer_cast<MusicObjectImpl>(entry);
}

} // namespace qs
