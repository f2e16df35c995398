#pragma once

namespace qs {

class IConfig;

// How a MIDI file's tracks become staves: the three switches the import reads
// and MIDI File Preferences sets. A configuration written before the switches
// were kept holds only the preferences' bit set "MidiFile.FixStaves" (1 one
// stave a track, 2 bass clef by track name, 4 by average pitch; 2 wins over
// 4); its choice stands in for every switch that is not stored.
struct MidiImportSwitches {
    bool createStavePerTrack{true};
    bool changeClefIfBassInTrackName{true};
    bool changeClefIfMoreLowNotesThanHigh{false};

    [[nodiscard]] static MidiImportSwitches Read(const IConfig& config);
    // The three switches, and the bit set for older versions of the program.
    void Write(IConfig& config) const;
};

} // namespace qs
