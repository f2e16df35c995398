#pragma once

#include <memory>

namespace qs {
class MusicObjectImpl;
}

namespace qs::io {

// The reader's placeholder of one connector record (tie, slur, tuplet or
// beam) while the notes that name it by its link index are read.
struct ConnectObject {
    int key{0};
    std::shared_ptr<MusicObjectImpl> object;
    bool usedAsLeft{false};
    bool usedAsRight{false};
};

} // namespace qs::io
