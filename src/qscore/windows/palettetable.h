#pragma once

#include <string_view>
#include <vector>

namespace qs {

// One of the work window's fourteen palettes: the title it is found by, the
// name of its keys under "Layout." in the settings, and the main-window
// command that shows or hides it.
struct PaletteEntry {
    const char* title;
    const char* layoutName;
    int toggleCommand;
    const char* menuText;
};

// Every palette in the order the work window makes them, raises them and
// tells them of a change of palette or tool.
[[nodiscard]] const std::vector<PaletteEntry>& PaletteTable();
// The entry of that title; null when no palette has it.
[[nodiscard]] const PaletteEntry* FindPaletteEntry(std::string_view title);

// The titles in the order the layout is restored, in two runs around the
// stave list's first filling, and the order it is saved in (a new settings
// file lists the palettes so).
[[nodiscard]] const std::vector<const char*>& PaletteRestoreOrderBeforeStaves();
[[nodiscard]] const std::vector<const char*>& PaletteRestoreOrderAfterStaves();
[[nodiscard]] const std::vector<const char*>& PaletteSaveOrder();
// Cascade Palettes places the resizable list palettes from (50, 0), then the
// rest from (0, 0).
[[nodiscard]] const std::vector<const char*>& PaletteCascadeFirstRun();
[[nodiscard]] const std::vector<const char*>& PaletteCascadeSecondRun();

} // namespace qs
