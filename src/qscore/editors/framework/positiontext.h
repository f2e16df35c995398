#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"

namespace qs {
class ISong;
class ControlFlags;
} // namespace qs

namespace qs::dlg {

// A tick as the dialogs show it: "bar:beat:tick" counted from 1, by the
// song's time signatures and the default signature of the settings.
[[nodiscard]] std::string PositionText(const ISong& song, const ControlFlags& flags, Tick tick);
// The tick a position text names, or the reason it names none (an empty
// text, a part that is no number or too large, or a change rather than a place).
[[nodiscard]] std::expected<Tick, std::string> TickFromPositionText(const ISong& song, const ControlFlags& flags,
                                                                    const std::string& text);

} // namespace qs::dlg
