#pragma once

#include <array>

// Names and texts shared by several windows and by start-up. They are plain
// constants, usable at any time, even before the application object exists.
namespace qs {

// Support files and the title line each of them starts with.
inline constexpr const char* PatchListFileName = "patch.lst";
inline constexpr const char* DrumListFileName = "drum.lst";
inline constexpr const char* RecordPatchListFileName = "record.lst";
inline constexpr const char* ControlChangeListFileName = "controls.lst";
inline constexpr const char* TabListFileName = "qs_tabs.lst";
inline constexpr const char* SymbolFileName = "symbols.json";
inline constexpr const char* FontSymbolMapFileName = "ru3symbols_fontmap.json";
inline constexpr const char* PrototypeFileName = "qs.qsw";

inline constexpr const char* PatchListTitle = "Quillstave Patch File";
inline constexpr const char* DrumListTitle = "Quillstave Drum File";
inline constexpr const char* RecordPatchListTitle = "Quillstave Record Patch File";
inline constexpr const char* ControlChangeListTitle = "Quillstave Control Changes File";
inline constexpr const char* TabListTitle = "Quillstave Guitar Tab File";

// The caption of the program's message boxes.
inline constexpr const char* ProductCaption = "Quillstave Vododava";

// The play and pause commands change their text with the player's state.
inline constexpr const char* PauseMenuText = "&Pause\tCtrl+L";
inline constexpr const char* ResumeMenuText = "&Resume\tCtrl+R";
inline constexpr const char* PlayMenuText = "&Play\tCtrl+L";
inline constexpr const char* StopMenuText = "&Stop\tCtrl+L";

// A note without a patch (-1) or channel (0xFF) of its own plays with its track's.
inline constexpr const char* UsePatchFromLayerText = "[Use Patch from Layer]";
inline constexpr const char* UseChannelFromLayerText = "[Use Channel from Layer]";
// A value that differs among the selected objects; editing it leaves each as it is.
inline constexpr const char* MultipleValuesText = "[multiple]";
inline constexpr const char* AllValuesText = "[all]";
inline constexpr const char* UnknownValueText = "[unknown]";

inline constexpr std::array<const char*, 7> NoteLetterNames{"C", "D", "E", "F", "G", "A", "B"};
// Sharps only: a pitch class has one name whatever the key.
inline constexpr std::array<const char*, 12> ChromaticNoteNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                                "F#", "G",  "G#", "A",  "A#", "B"};

} // namespace qs
