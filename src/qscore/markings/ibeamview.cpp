/*
 * Answers a page's questions about a beam without virtual calls: each IBeamView method casts the
 * view to Beam and forwards to the method of the same name. AsBeam goes the other way, from a
 * general object to its view.
 */
#include "qscore/markings/ibeamview.h"

#include <typeinfo>

#include "qscore/markings/beam.h"

namespace qs {

namespace {

// The unchecked cast holds only while Beam is the sole class derived from IBeamView.
const Beam& Self(const IBeamView& view) { return static_cast<const Beam&>(view); }

// Told by the exact type: a beam is final, and a page asks this of every
// note it places.
template <class Object>
const IBeamView* BeamOf(const Object& object)
{
    // The result points into the object itself, so it is valid only as long as the object lives.
    return typeid(object) == typeid(Beam) ? &static_cast<const Beam&>(object) : nullptr;
}

} // namespace

const IMusicObjectView& IBeamView::Object() const { return Self(*this); }
// Beam has to declare its own method for each name forwarded here; otherwise the call could find
// this one again and recurse without end.
int IBeamView::GetOrientation() const { return Self(*this).GetOrientation(); }
int IBeamView::GetLeftPitch() const { return Self(*this).GetLeftPitch(); }
int IBeamView::GetRightPitch() const { return Self(*this).GetRightPitch(); }
std::vector<std::shared_ptr<ITieable>> IBeamView::GetNotes() const { return Self(*this).GetNotes(); }
const std::vector<std::weak_ptr<ITieable>>& IBeamView::GetNoteLinks() const { return Self(*this).GetNoteLinks(); }
BeamGeometry::NoteExtremes IBeamView::ScanNoteExtremes() const { return Self(*this).ScanNoteExtremes(); }
IBeamView::Counts IBeamView::CountNotes() const { return Self(*this).CountNotes(); }
IBeamView::Ends IBeamView::GetEnds() const { return Self(*this).GetEnds(); }
std::vector<std::shared_ptr<const INoteView>> IBeamView::GetDrawnNotes() const { return Self(*this).GetDrawnNotes(); }
IBeamView::ChordNotes IBeamView::GetChordNotes() const { return Self(*this).GetChordNotes(); }

const IBeamView* AsBeam(const IPartOwner& object) { return BeamOf(object); }
const IBeamView* AsBeam(const ITieable& object) { return BeamOf(object); }

} // namespace qs
