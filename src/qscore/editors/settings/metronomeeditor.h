#pragma once

#include <expected>
#include <string>

#include "qscore/editors/settings/metronomeargs.h"
#include "qscore/editors/settings/metronomenote.h"

namespace platform {
class IMidiDevices;
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

// A beat's five fields as the dialog shows them.
struct MetronomeNoteTexts {
    std::string channel;
    std::string patch;
    std::string pitch;
    std::string velocity;
    std::string duration;
};

// The note a beat's fields give, channel and patch counted from 0, or the
// message of the first field that is no number or out of its MIDI range
// (a duration of at most five seconds). `beat` names the beat in the message.
[[nodiscard]] std::expected<MetronomeNote, std::string>
ReadMetronomeNote(const MetronomeNoteTexts& texts, const char* beat, bool oneBasedChannels, bool oneBasedPatches);
// The output the tests play on: the player's when all output goes there,
// otherwise the one chosen in the list (output 0 when none is).
[[nodiscard]] int TestDevice(const MetronomeArgs& args, int chosenPlace);

[[nodiscard]] MetronomeArgs FillMetronomeArgs(const IQSContext& context, const platform::IMidiDevices& devices);
// The message of the first field of a confirmed record that cannot be stored.
[[nodiscard]] std::expected<void, std::string> ConvertMetronomeArgs(const MetronomeArgs& args);
// Stores a confirmed record in the settings and the control flags.
void ApplyMetronomeArgs(const MetronomeArgs& args, IQSContext& context);
// Runs the Metronome dialog with its tests played through the tester; true on OK.
bool RunMetronome(IQSContext& context, const platform::IMidiDevices& devices, IMetronomeTester* tester,
                  platform::IUserInteraction& ui);

} // namespace qs::dlg
