#pragma once

#include "qscore/editors/settings/midifilepreferencesargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IConfig;
class Filter;
class IQSContext;
} // namespace qs

namespace qs::dlg {

// From the MIDI import's switches (MidiImportSwitches) and the default filter
// set's "patches from text"; applying writes them back.
[[nodiscard]] MidiFilePreferencesArgs FillMidiFilePreferencesArgs(const IConfig& config, const Filter& defaults);
void ApplyMidiFilePreferencesArgs(const MidiFilePreferencesArgs& args, IConfig& config, Filter& defaults);
// Runs MIDI File Preferences; on OK the setting and the filter set are stored. True on OK.
bool RunMidiFilePreferences(IQSContext& context, platform::IUserInteraction& ui);

} // namespace qs::dlg
