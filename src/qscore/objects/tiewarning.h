#pragma once

namespace qs {

// Codes 0 to 7 that tying, slurring and tuplet making pass to their callback;
// the connecting code names them.
enum class TieWarning : int {};

} // namespace qs
