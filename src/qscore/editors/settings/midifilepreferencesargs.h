#pragma once

namespace qs::dlg {

inline constexpr int kMidiFilePreferencesDialogId = 4030;

// How an imported MIDI file becomes staves. The bass choice is a radio
// index: 0 by track name, 1 by average note pitch, 2 leave alone.
struct MidiFilePreferencesArgs {
    bool createMultipleStaves{};
    bool patchesFromText{};
    int bassSelection{};
};

} // namespace qs::dlg
