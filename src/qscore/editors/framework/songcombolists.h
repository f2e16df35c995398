#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs {
class ISong;
class Stave;
class Track;
} // namespace qs

namespace qs::dlg {

// "[all]": a list entry that means no restriction by that field.
inline constexpr const char* kAllEntry = "[all]";

// The song's tracks by name, in the song's order, with the given track selected (none for null).
[[nodiscard]] ComboBoxData TrackComboData(const ISong& song, const Track* selected);
// The song's staves by name, in the song's order, with the given stave
// selected; withAll appends "[all]", selected when no stave is.
[[nodiscard]] ComboBoxData StaveComboData(const ISong& song, const Stave* selected, bool withAll);

} // namespace qs::dlg
