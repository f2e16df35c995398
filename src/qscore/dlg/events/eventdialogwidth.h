#pragma once

namespace qs::dlg {

// The least width of the dialogs that edit one MIDI event.
inline constexpr int kEventDialogWidth = 280;

} // namespace qs::dlg
