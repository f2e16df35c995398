#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class DisplayList;
class IDisplayable;
class IQSContext;
struct CursorPos;

// The drop of a dragged selection: moves the selected objects whose parts the
// page shows along with the dragged part, each by the cursor's tick offset
// and, over the dragged object's own stave, by the pitch offset in staff
// steps, as one undoable operation, clefs first so that the others are read
// against the clefs' new places. Each object moves through its kind's drop
// gesture. Nothing changes where no score position is under the cursor.
void MoveSelectedObjects(IQSContext& context, DisplayList& list, const CursorPos& cursor, DeltaPitch delta,
                         const std::shared_ptr<IDisplayable>& dragged);

} // namespace qs
