#pragma once

#include <memory>

namespace qs {

class ControlFlagsStore;
class INotifier;
class IQSContext;
class ISong;
class IUndoManager;

// The services a score object is built with and keeps: the context, the song
// it belongs to (held weakly; empty for an object of no song), the notifier,
// the undo manager and where the program keeps its control flags (none: every
// flag at its default). Objects that make further objects hand theirs on.
struct ScoreServices {
    IQSContext* context{nullptr};
    std::weak_ptr<ISong> song;
    INotifier* notifier{nullptr};
    IUndoManager* undoManager{nullptr};
    const ControlFlagsStore* controlFlags{nullptr};
};

} // namespace qs
