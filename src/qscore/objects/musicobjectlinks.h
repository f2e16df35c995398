#pragma once

#include <memory>

namespace qs {

class ITieable;

// The connectors of a score object. "Left" ends at this object, "right" starts
// at it; the triplet links name tuplet brackets and `beam` the beam the object
// is on. The object holds its connectors strongly; connectors hold their ends
// weakly, so there are no cycles. Copying the record shares the connectors.
struct MusicObjectLinks {
    std::shared_ptr<ITieable> tieLeft;
    std::shared_ptr<ITieable> tieRight;
    std::shared_ptr<ITieable> slurLeft;
    std::shared_ptr<ITieable> slurRight;
    std::shared_ptr<ITieable> tripletLeft;
    std::shared_ptr<ITieable> tripletRight;
    std::shared_ptr<ITieable> beam;

    // The same connectors at the same ends.
    friend bool operator==(const MusicObjectLinks&, const MusicObjectLinks&) = default;
};

} // namespace qs
