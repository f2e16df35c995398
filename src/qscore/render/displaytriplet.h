#pragma once

#include "qscore/render/displaytie.h"

namespace qs {

// The parts of a tuplet: its arc or bracket with the number, two handles and
// the middle decoration. Handles drag as a tie's do.
class DisplayTriplet : public DisplayTie {
public:
    using DisplayTie::DisplayTie;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
};

} // namespace qs
