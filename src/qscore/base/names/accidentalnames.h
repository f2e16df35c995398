#pragma once

#include <string>
#include <string_view>

#include "common/sharporflat.h"

namespace qs {

// The enumerator's name, compared exactly; any other text is None.
SharpOrFlat AccidentalFromName(std::string_view name);
// The enumerator's name; "None" for any value outside Flat to DoubleSharp.
std::string AccidentalName(SharpOrFlat accidental);

} // namespace qs
