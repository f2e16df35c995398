/*
 * Builds the switches for one MIDI import from the configuration: three come through
 * MidiImportSwitches, the other five are read here by key.
 */
#include "qscore/io/midifilereaderflags.h"

#include "qscore/context/iconfig.h"
#include "qscore/context/midiimportswitches.h"

namespace qs {

MidiFileReaderFlags MidiFileReaderFlags::Read(const IConfig& config)
{
    // Left untouched as the source of fallbacks, so a default changed in the struct's initialisers
    // applies here too.
    const MidiFileReaderFlags d;
    MidiFileReaderFlags flags;
    // The switches MIDI File Preferences sets.
    const auto switches = MidiImportSwitches::Read(config);
    // These three overwrite the struct's own initialisers, which therefore have no say in the
    // result.
    flags.createStavePerTrack = switches.createStavePerTrack;
    flags.changeClefIfBassInTrackName = switches.changeClefIfBassInTrackName;
    flags.changeClefIfMoreLowNotesThanHigh = switches.changeClefIfMoreLowNotesThanHigh;
    flags.deleteEmptyTracks = config.GetBool("MidiFile.DeleteEmptyTracks", d.deleteEmptyTracks);
    flags.deleteEmptyStaves = config.GetBool("MidiFile.DeleteEmptyStaves", d.deleteEmptyStaves);
    // Without this key the lyric position stays 25.
    flags.defaultLyricPitch = config.GetInt("MidiFile.DefaultLyricPitch", d.defaultLyricPitch);
    flags.defaultMarkerPitch = config.GetInt("MidiFile.DefaultMarkerPitch", d.defaultMarkerPitch);
    flags.defaultCuePointPitch = config.GetInt("MidiFile.DefaultCuePointPitch", d.defaultCuePointPitch);
    return flags;
}

} // namespace qs
