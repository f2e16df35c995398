#pragma once

#include <functional>
#include <string>

#include "qscore/context/iqsbasewindow.h"

namespace qs {

class IQSContext;
enum class TieWarning : int;

// How editing code tells the user of a broken rule or asks whether to go on:
// the main window's Warning, or a tool's forwarding of it.
using WarningFunction = std::function<bool(const std::string&, IQSBaseWindow::CanDisableWarning,
                                           const std::function<bool()>&, const std::function<void(bool)>&)>;

// The answer to the rules a tie, slur or tuplet breaks. Ends on other tracks
// or staves, an end already joined that way, or a note joined to itself are
// told and refused; a tie between different pitches, different accidentals
// or notes that do not follow each other is asked, each question one the
// user can switch off under its "Warnings.*" key. The callback keeps a copy
// of the warning function.
[[nodiscard]] std::function<bool(TieWarning)> MakeTieWarningCallback(IQSContext* context, WarningFunction warning);

} // namespace qs
