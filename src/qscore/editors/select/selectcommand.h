#pragma once

#include <expected>
#include <optional>
#include <string>

#include "common/sharporflat.h"
#include "qscore/context/dialogargs/selectfilter.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/select/selectargs.h"
#include "qscore/objects/selectfilter.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
class ISong;
} // namespace qs

namespace qs::dlg {

// "[Use Patch from Layer]": objects without a patch of their own.
inline constexpr const char* kUsePatchFromLayer = "[Use Patch from Layer]";

// The accidental of an index of the dialog's accidental buttons (Fl, Sh,
// Nat, Dbl Fl, Dbl Sh); None for any other index.
[[nodiscard]] SharpOrFlat AccidentalOfIndex(int index);
// The index of the button of an accidental; -1 for None.
[[nodiscard]] int IndexOfAccidental(SharpOrFlat accidental);

// Select numbers its octaves as the status bar does (middle C is "5" "C"),
// one above the note dialogs. The pitch of an octave, letter and accidental
// of the dialog in C major; empty when the octave is no number or the pitch
// lies outside the MIDI range.
[[nodiscard]] std::optional<FieldPitch> PitchOfSelectFields(const std::string& octaveText, const std::string& letter,
                                                            SharpOrFlat accidental);
// The dialog's octave, letter and accidental for a MIDI value text in C
// major; a signed change is given as the note dialogs give it.
[[nodiscard]] std::optional<MidiTextFields> SelectFieldsOfMidiText(const std::string& text);

// The record as the Select command opens it: lists built afresh from the
// song and the settings, each on "[all]", both accidentals on Nat, and the
// beat range and "Add to existing selection" as the last use left them.
[[nodiscard]] SelectArgs MakeSelectArgs(const SelectFilter& kept, const ISong& song, const IQSContext& context);
// The part of a confirmed record that the next use opens with.
[[nodiscard]] SelectFilter KeptSelectFilter(const SelectArgs& args);

// What the song's Select Special is given for a confirmed record: the beat
// range in ticks, the pitch range (MIDI numbers with the setting
// "Preferences.UseMidiForNoteComparison", else staff steps), track, stave,
// duration and patch. A beat text that names no position is refused.
[[nodiscard]] std::expected<qs::SelectFilter, std::string> ConvertSelectArgs(const SelectArgs& args, const ISong& song,
                                                                             const IQSContext& context);
// Selects what passes the filter, after clearing the selection unless adding to it.
void ApplySelect(ISong& song, const qs::SelectFilter& filter, bool addToSelection);

// The Select command: runs the dialog, keeps its choices and selects; true on OK.
bool RunSelectCommand(platform::IUserInteraction& ui, IQSContext& context);

} // namespace qs::dlg
