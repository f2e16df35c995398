#pragma once

#include <memory>
#include <vector>

namespace qs {

class IDisplayable;
class Ruler;

// The parts a line's staves were drawn with in a page's build, in the order
// made: a later build that keeps the line keeps these too.
struct LineParts {
    std::shared_ptr<Ruler> line;
    std::vector<std::shared_ptr<IDisplayable>> parts;
};

} // namespace qs
