#pragma once

#include <optional>
#include <span>

#include "common/geom/size.h"

namespace qs {

// Page units in a millimetre: a song's paper and margins are kept in fiftieths of a millimetre.
inline constexpr int kStandardPaperUnitsPerMillimetre = 50;

// A paper of a standard size, upright, in page units (fiftieths of a millimetre).
struct StandardPaper {
    const char* name;
    geom::Size<int> size;
};

[[nodiscard]] std::span<const StandardPaper> StandardPapers();

// The standard paper, its size lying as the given size lies, whose sides are
// each within a millimetre of the size's; none when no standard paper is that
// near. A song file keeps whole millimetres, so Letter (215.9 by 279.4 mm)
// comes back from it as 215 by 279.
[[nodiscard]] std::optional<StandardPaper> StandardPaperNear(geom::Size<int> size);

} // namespace qs
