#pragma once

#include <memory>

namespace qs {

class ControlFlagsStore;
class INotifier;
class IScoreSettings;
class ISong;
class IUndoManager;

// The services a score object is built with and keeps: the song it belongs to
// (held weakly; empty for an object of no song), the notifier, the undo
// manager, where the program keeps its control flags (none: every flag at its
// default) and the settings its edits read (none: every one at its default).
// Objects that make further objects hand theirs on.
struct ScoreServices {
    std::weak_ptr<ISong> song;
    INotifier* notifier{nullptr};
    IUndoManager* undoManager{nullptr};
    const ControlFlagsStore* controlFlags{nullptr};
    const IScoreSettings* settings{nullptr};
};

} // namespace qs
