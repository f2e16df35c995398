/*
 * Lets code read a note through an interface that has no virtual functions of its own. A call on
 * the interface is cast down to the note behind it and forwarded to the getter of the same name,
 * with nothing cached on the way, so the answer is the note's state at that moment. The two AsNote
 * functions go the other way: they start from a general score interface, compare the object's
 * runtime type with the note's and give null for another kind.
 */
#include "qscore/objects/inoteview.h"

#include <typeinfo>

#include "qscore/objects/note.h"

namespace qs {

namespace {

// The cast is unchecked: it holds because the interface can only be constructed as a base and a
// note is what derives from it. Another class deriving from INoteView would make it undefined
// behaviour. The getters called on the result must be found in the note's class, since one that
// resolved to the interface's member of that name would call itself without end.
const Note& Self(const INoteView& view) { return static_cast<const Note&>(view); }

// Told by the exact type: a note is final, and a page asks this of every
// object it draws.
template <class Object>
const INoteView* NoteOf(const Object& object)
{
    // An exact comparison, so a class derived from the note would give null here. The cast goes to
    // the note first and only then to INoteView, since neither Object type is related to INoteView
    // directly.
    return typeid(object) == typeid(Note) ? &static_cast<const Note&>(object) : nullptr;
}

} // namespace

const IMusicObjectView& INoteView::Object() const { return Self(*this); }

int INoteView::GetId() const { return Self(*this).GetId(); }
Tick INoteView::GetTick() const { return Self(*this).GetTick(); }
NotePitch INoteView::GetPitch() const { return Self(*this).GetPitch(); }
MidiPitch INoteView::GetMidiPitch() const { return Self(*this).GetMidiPitch(); }
std::shared_ptr<Stave> INoteView::GetStave() const { return Self(*this).GetStave(); }
std::shared_ptr<Track> INoteView::GetTrack() const { return Self(*this).GetTrack(); }
std::weak_ptr<ISong> INoteView::GetSong() const { return Self(*this).GetSong(); }
// A reference, where GetSong gives a weak pointer by value: it must not be kept longer than the
// note.
const std::weak_ptr<ISong>& INoteView::SongLink() const { return Self(*this).SongLink(); }
std::optional<Colour> INoteView::GetTrackColour(OutputDeviceType device) const
{
    return Self(*this).GetTrackColour(device);
}

Tick INoteView::GetDuration() const { return Self(*this).GetDuration(); }
int INoteView::GetPlayTickOffset() const { return Self(*this).GetPlayTickOffset(); }
Tick INoteView::GetPlayDuration() const { return Self(*this).GetPlayDuration(); }
std::tuple<NoteType, Dot> INoteView::GetNoteTypeFromDuration(Tick duration, DoubleDotted doubleDotted) const
{
    return Self(*this).GetNoteTypeFromDuration(duration, doubleDotted);
}
std::tuple<NoteType, Dot> INoteView::GetDisplayedNoteType(DoubleDotted doubleDotted) const
{
    return Self(*this).GetDisplayedNoteType(doubleDotted);
}
std::tuple<NoteType, Dot> INoteView::GetDisplayedNoteType(Tick crotchet, DoubleDotted doubleDotted) const
{
    return Self(*this).GetDisplayedNoteType(crotchet, doubleDotted);
}

int INoteView::GetOrientation() const { return Self(*this).GetOrientation(); }
StemOrientation INoteView::GetStemOrientation() const { return Self(*this).GetStemOrientation(); }
bool INoteView::IsHeadFlipped() const { return Self(*this).IsHeadFlipped(); }
HeadType INoteView::GetHeadType() const { return Self(*this).GetHeadType(); }
Accent INoteView::GetAccent() const { return Self(*this).GetAccent(); }
int INoteView::GetGraceType() const { return Self(*this).GetGraceType(); }
bool INoteView::IsTailHidden() const { return Self(*this).IsTailHidden(); }
int INoteView::GetTailCount(DoubleDotted doubleDotted) const { return Self(*this).GetTailCount(doubleDotted); }
SharpOrFlat INoteView::GetAccidental() const { return Self(*this).GetAccidental(); }
bool INoteView::GetShowAccidental() const { return Self(*this).GetShowAccidental(); }
int INoteView::GetAccidentalOffset() const { return Self(*this).GetAccidentalOffset(); }

std::shared_ptr<ITieable> INoteView::GetBeam() const { return Self(*this).GetBeam(); }
std::shared_ptr<ITieable> INoteView::GetTieRight() const { return Self(*this).GetTieRight(); }

std::uint8_t INoteView::GetStatus() const { return Self(*this).GetStatus(); }
std::uint8_t INoteView::GetChannel() const { return Self(*this).GetChannel(); }
std::uint16_t INoteView::GetVelocity() const { return Self(*this).GetVelocity(); }
std::uint16_t INoteView::GetPatch() const { return Self(*this).GetPatch(); }
const std::vector<AfterTouch>& INoteView::GetAfterTouches() const { return Self(*this).GetAfterTouches(); }

const INoteView* AsNote(const IPartOwner& object) { return NoteOf(object); }
const INoteView* AsNote(const ITieable& object) { return NoteOf(object); }

} // namespace qs
