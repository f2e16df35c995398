#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qscore/display/lineparts.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class DisplayList;
class IPartOwner;
class Ruler;

// The parts of a page's first lines, taken from the page's last build, that a
// new build of the page keeps instead of making them again: the lines' staves
// and every object whose parts all stand on them. Taken before the display
// list is emptied for the build.
class KeptParts {
public:
    // The first `count` of the lines; none kept when the list no longer holds
    // every part the last build drew those lines' staves with.
    KeptParts(const DisplayList& list, const std::vector<std::shared_ptr<Ruler>>& lines, std::size_t count);

    [[nodiscard]] std::size_t LineCount() const { return m_lines.size(); }
    [[nodiscard]] bool IsKept(const Ruler& line) const;
    // The parts a kept line's staves were drawn with; null for a line not kept.
    [[nodiscard]] const DisplayObjects* StaveParts(const Ruler& line) const;
    // The object's parts when they all stand on kept lines; null when it is made again.
    [[nodiscard]] const DisplayObjects* ObjectParts(const IPartOwner* object) const;

private:
    void KeepObjects(const DisplayList& list, int boundaryY);

    std::vector<LineParts> m_lines;
    std::unordered_map<const IPartOwner*, DisplayObjects> m_objects;
};

} // namespace qs
