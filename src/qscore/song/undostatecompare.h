#pragma once

namespace qs {

class IUndoable;

// Whether the live object holds every value of the saved copy of it, so that
// the change an undo record holds with that copy changed nothing. Compared
// for notes, MIDI events and the signs that say themselves when they hold
// another's values (MusicObjectImpl::HoldsSameValues); for any other kind it
// is false, and the change is kept as a change.
[[nodiscard]] bool HoldsSavedState(const IUndoable& live, const IUndoable& saved);

} // namespace qs
