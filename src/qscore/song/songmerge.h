#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class INotifier;
class IQSContext;
class ISong;
class IUndoManager;

// Moves the objects of a freshly read song into the destination so that the
// source's earliest object lands at the tick, re-attaching each to the
// destination's stave and track of the same name. Song-level marks of the
// same type already at a landing tick make way for the source's; their
// removal is recorded, so undoing the merge brings them back. Returns the
// destination, or empty when there is none.
std::shared_ptr<ISong> MergeSong(ISong* source, const std::shared_ptr<ISong>& destination, Tick tick, int page,
                                 IQSContext* context, INotifier* notifier, IUndoManager* undoManager);

} // namespace qs
