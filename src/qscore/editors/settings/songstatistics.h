#pragma once

#include <string>

#include "common/musictypes.h"
#include "qscore/editors/settings/listboxargs.h"

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

// A pitch as the statistics show it: the MIDI number, or (asNumber off) the
// letter, the accidental's name and the octave as C major spells it ("C5",
// "FSharp4").
[[nodiscard]] std::string FormatStatisticsPitch(MidiPitch pitch, bool asNumber);
// The track's name, a tab, its lowest and its highest pitch.
void AddPitchRangeLine(ListBoxArgs& list, const std::string& trackName, const std::string& lowest,
                       const std::string& highest);
// Show Statistics: the count of every kind of object in the song, the
// pitch range of each track that has notes, the selection, the objects
// shown, the undo and redo lists and the last object id handed out.
[[nodiscard]] ListBoxArgs ListSongStatistics(const IQSContext& context);

} // namespace qs::dlg
