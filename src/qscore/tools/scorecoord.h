#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class Stave;

// The score position that goes with a snapped point on the page.
struct ScoreCoord {
    Tick tick{0};
    int ruler{-1};
    std::weak_ptr<Stave> stave;
    NotePitch pitch{0};
    bool isValid{false};
};

} // namespace qs
