#pragma once

#include <set>
#include <string>
#include <vector>

#include "areasource.h"

namespace qs::architecture {

// A public function of a score object's class that takes a page point or a
// cursor: the model reading the mouse, which is the tools' to turn into a
// tick, a stave and a pitch.
struct PointTaker {
    std::string file; // the header, relative to the source root
    int line{0};
    std::string function; // "Text::SetPlacement"
};

// The score objects' classes: the base every score object derives from and
// every class derived from it, directly or through others, in any of the sources.
[[nodiscard]] std::set<std::string> ScoreObjectClasses(const std::vector<AreaSource>& sources);

// The public functions of the score objects' classes defined in the headers
// of the areas whose parameters name a geom::Point or a CursorPos.
[[nodiscard]] std::vector<PointTaker> FindPointTakers(const std::vector<AreaSource>& sources,
                                                      const std::set<std::string>& areas);

} // namespace qs::architecture
