#pragma once

#include <array>

namespace qs {

// For each entry of the record-patch list, the index of the patch of the same
// name in the patch list, or the entry's own index when no patch has that name.
using RecordPatchMap = std::array<int, 129>;

} // namespace qs
