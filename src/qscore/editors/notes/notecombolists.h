#pragma once

#include <string>
#include <vector>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The lists the note dialogs share. Items are selected by their exact text;
// an empty selection selects nothing.
inline constexpr const char* kUsePatchEntry = "[Use Patch from Layer]";
inline constexpr const char* kUseChannelEntry = "[Use Channel from Layer]";

// "-1" to "9": every octave a MIDI note can lie in.
[[nodiscard]] ComboBoxData OctaveComboData(const std::string& selected);
// "C" to "B".
[[nodiscard]] ComboBoxData NoteLetterComboData(const std::string& selected);
// The sixteen channels as the settings show them (from 1 when oneBased),
// then "[Use Channel from Layer]".
[[nodiscard]] ComboBoxData ChannelComboData(const std::string& selected, bool oneBased);
// "None" to "Tenuto".
[[nodiscard]] ComboBoxData AccentComboData(const std::string& selected);
// The patch names, then "[Use Patch from Layer]".
[[nodiscard]] ComboBoxData PatchComboData(const std::vector<std::string>& patches, const std::string& selected);

// The octave and letter texts of a note's pitch (seven steps to the octave, C of octave -1 at 0).
[[nodiscard]] std::string OctaveText(int pitch);
[[nodiscard]] std::string NoteLetterText(int pitch);

} // namespace qs::dlg
