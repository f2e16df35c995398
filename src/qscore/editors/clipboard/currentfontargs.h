#pragma once

namespace qs::dlg {

// Current Font: the font chooser over the context's current font; its record is a LogFont*.
inline constexpr int kCurrentFontDialogId = 516;

} // namespace qs::dlg
