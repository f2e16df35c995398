#pragma once

#include <cstdint>
#include <string>

#include "qscore/objects/sharporflat.h"

namespace qs::test {

// What the Add Track command gives a new track; a test sets only what it is
// about, as in AddTrack({.name = "Piano", .velocity = 100}).
struct TrackSettings {
    std::string name{"Untitled Track 0"};
    int channel{0};
    int patch{0};
    std::string instrumentName;
    int colour{0};
    std::uint8_t status{0};
    int velocity{64};
    SharpOrFlat accidental{SharpOrFlat::None};
    bool isVisible{true};
    bool isPrintable{true};
    bool isEditable{true};
    std::int16_t pitchOffset{0};
};

} // namespace qs::test
