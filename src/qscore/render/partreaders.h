#pragma once

#include <memory>
#include <vector>

namespace qs {

class IPartOwner;

// The score objects whose parts are drawn from another object's place or
// shape, and so are made again whenever its parts are: the beam and the
// curves of a note stand on its head and stem; the notes of a beam draw
// their stems and flags by it, and the curves that end on those stems stand
// where the beam ends them.
class PartReaders {
public:
    [[nodiscard]] static std::vector<std::shared_ptr<const IPartOwner>> Of(const IPartOwner& object);
};

} // namespace qs
