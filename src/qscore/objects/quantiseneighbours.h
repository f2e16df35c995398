#pragma once

#include <optional>

#include "common/musictypes.h"

namespace qs {

// What the visual quantise of one note knows of the notes around it.
struct QuantiseNeighbours {
    // Where the next later note of its stave and track is written: where the
    // visual quantise writes a note quantised with it, the tick of any other.
    std::optional<Tick> nextStart;
    // Whether its stave and track hold notes played, not written: any note
    // off the sixty-fourth steps or sounding no exact value.
    bool amongPlayed{false};
};

} // namespace qs
