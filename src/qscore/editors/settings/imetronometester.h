#pragma once

#include <functional>

#include "qscore/editors/settings/metronomenote.h"

namespace qs::dlg {

// What the Metronome dialog's test buttons play through; the main window
// gives it, over the program's MIDI devices.
class IMetronomeTester {
public:
    virtual ~IMetronomeTester() = default;

    // Sounds one note on the output while the caller goes on; done is
    // called, on any thread, once the note has ended or could not sound.
    virtual void PlayNote(int device, const MetronomeNote& note, std::function<void()> done) = 0;
    // A steady beat of four at 120 a minute, the down note first; false
    // when it could not start.
    virtual bool StartClick(int device, const MetronomeNote& down, const MetronomeNote& up) = 0;
    // Returns once no click is under way.
    virtual void StopClick() = 0;
};

} // namespace qs::dlg
