#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {
class Stave;
class Track;
} // namespace qs

namespace qs::test {

// Where a test score object stands and how long it lasts; apart from the
// object so that a kit can take one without building against score objects.
struct TestObjectPlace {
    Tick tick{0};
    NotePitch pitch{30};
    Tick duration{0};
    std::weak_ptr<Track> track;
    std::weak_ptr<Stave> stave;
};

} // namespace qs::test
