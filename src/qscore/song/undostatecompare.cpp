/*
 * Decides whether a live object still equals its saved copy, first by exact class and then by a
 * comparison chosen for the kind. Notes and events both use SameMessageValues for what they share
 * and add their own fields to it; other kinds answer through HoldsSameValues.
 */
#include "qscore/song/undostatecompare.h"

#include <typeinfo>

#include "qscore/objects/eventimpl.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/note.h"

namespace qs {

namespace {

bool SameMessageValues(const BaseNoteImpl& a, const BaseNoteImpl& b)
{
    return a.GetStatus() == b.GetStatus() && a.GetChannel() == b.GetChannel() && a.HoldsSameCommonValues(b);
}

bool SameNoteValues(const Note& a, const Note& b)
{
    // A value missing from this chain would let an edit of it pass as no change.
    return a.GetDuration() == b.GetDuration() && a.GetVelocity() == b.GetVelocity() && a.GetPatch() == b.GetPatch() &&
           a.GetOrientation() == b.GetOrientation() && a.IsHeadFlipped() == b.IsHeadFlipped() &&
           a.GetHeadType() == b.GetHeadType() && a.GetAccent() == b.GetAccent() &&
           a.GetShowAccidental() == b.GetShowAccidental() && a.GetAccidentalOffset() == b.GetAccidentalOffset() &&
           a.GetAfterTouches() == b.GetAfterTouches() && SameMessageValues(a, b);
}

} // namespace

bool HoldsSavedState(const IUndoable& live, const IUndoable& saved)
{
    const auto* object = dynamic_cast<const MusicObjectImpl*>(&live);
    const auto* copy = dynamic_cast<const MusicObjectImpl*>(&saved);
    // The exact run-time classes must match, not just a shared base. This is why the casts of the
    // copy below are dereferenced without a null test.
    if (object == nullptr || copy == nullptr || typeid(*object) != typeid(*copy)) return false;
    if (const auto* note = dynamic_cast<const Note*>(object))
        return SameNoteValues(*note, *dynamic_cast<const Note*>(copy));
    if (const auto* event = dynamic_cast<const EventImpl*>(object)) {
        const auto& other = *dynamic_cast<const EventImpl*>(copy);
        return event->GetData() == other.GetData() && SameMessageValues(*event, other);
    }
    return object->HoldsSameValues(*copy);
}

} // namespace qs
