#pragma once

namespace qs {

class IUndoManager;

// Takes back the undo step an operation opened when it recorded nothing (a
// refused tie, slur, beam or tuplet), so Undo offers no step that does nothing.
void DropEmptyStep(IUndoManager* undo);

} // namespace qs
