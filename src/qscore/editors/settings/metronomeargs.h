#pragma once

#include <vector>

#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/settings/mididevicesargs.h"

namespace qs::dlg {

class IMetronomeTester;

inline constexpr int kMetronomeDialogId = 4024;

// The Metronome dialog's record. Channels and patches are as the user sees
// them: one higher than stored while they count from 1.
struct MetronomeArgs {
    bool metronomeOnRecord{};
    bool metronomeOnPlay{};
    int downPitch{};
    int downVelocity{};
    int downDuration{};
    int downChannel{};
    int downPatch{};
    int upPitch{};
    int upVelocity{};
    int upDuration{};
    int upChannel{};
    int upPatch{};
    int countIn{};
    ComboBoxData metronomeDevice;
    // Only read: the output list the device box shows, how numbers are
    // counted, where the tests play when all output goes to the player's
    // device, and what the test buttons play through (none: no tests).
    std::vector<MidiDeviceEntry> outputs;
    bool oneBasedChannels{true};
    bool oneBasedPatches{true};
    bool allMidiOutput{};
    int playerDevice{};
    IMetronomeTester* tester{nullptr};
};

} // namespace qs::dlg
