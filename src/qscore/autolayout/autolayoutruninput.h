#pragma once

#include "qscore/base/doubledotted.h"
#include "qscore/base/scoreservices.h"

namespace qs {

class IEditSettings;
class NoteValueNames;

// What a run of the automatic layout works with, handed in by the command
// that starts it: the services of the song it reworks (its notifier, undo
// manager and control flags; the rests it writes are made with them), the
// edit settings whose mode is many objects while it runs, whether note
// values may be double-dotted, and the note names (none: the run's own).
struct AutoLayoutRunInput {
    ScoreServices services;
    IEditSettings* editSettings{nullptr};
    DoubleDotted doubleDotted{DoubleDotted::No};
    const NoteValueNames* noteNames{nullptr};
};

} // namespace qs
