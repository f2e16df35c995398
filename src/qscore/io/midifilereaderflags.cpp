#include "qscore/io/midifilereaderflags.h"

#include "qscore/context/iconfig.h"

namespace qs {

MidiFileReaderFlags MidiFileReaderFlags::Read(const IConfig& config)
{
    const MidiFileReaderFlags d;
    MidiFileReaderFlags flags;
    flags.createStavePerTrack = config.GetBool("MidiFile.CreateStavePerTrack", d.createStavePerTrack);
    flags.changeClefIfBassInTrackName =
        config.GetBool("MidiFile.ChangeClefIfBassInTrackName", d.changeClefIfBassInTrackName);
    flags.changeClefIfMoreLowNotesThanHigh =
        config.GetBool("MidiFile.ChangeClefIfMoreLowNotesThanHigh", d.changeClefIfMoreLowNotesThanHigh);
    flags.deleteEmptyTracks = config.GetBool("MidiFile.DeleteEmptyTracks", d.deleteEmptyTracks);
    flags.deleteEmptyStaves = config.GetBool("MidiFile.DeleteEmptyStaves", d.deleteEmptyStaves);
    flags.defaultLyricPitch = config.GetInt("MidiFile.DefaultLyricPitch", d.defaultLyricPitch);
    flags.defaultMarkerPitch = config.GetInt("MidiFile.DefaultMarkerPitch", d.defaultMarkerPitch);
    flags.defaultCuePointPitch = config.GetInt("MidiFile.DefaultCuePointPitch", d.defaultCuePointPitch);
    return flags;
}

} // namespace qs
