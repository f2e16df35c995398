#pragma once

namespace qs {

// Codes 0 to 5 that beaming passes to its callback; 3 refuses an object beamed
// to itself. The beaming code names them.
enum class BeamWarning : int {};

} // namespace qs
