#pragma once

#include <memory>

namespace qs {

class INotifier;
class IQSContext;
class ISong;
class IUndoManager;

// The services a score object is built with and keeps: the context, the song
// it belongs to (held weakly; empty for an object of no song), the notifier
// and the undo manager. Objects that make further objects hand theirs on.
struct ScoreServices {
    IQSContext* context{nullptr};
    std::weak_ptr<ISong> song;
    INotifier* notifier{nullptr};
    IUndoManager* undoManager{nullptr};
};

} // namespace qs
