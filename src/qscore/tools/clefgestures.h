#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A clef moves to the drop's tick and stave (the stave's first clef stays at tick 0 on its stave), and a double click or Properties runs the Clef dialog; either change lays the page out again, and neither is made while the player plays.
class ClefGestures final : public SignGestures {
public:
    ClefGestures();

protected:
    [[nodiscard]] bool MayMoveTo(const MusicObjectImpl& object, Tick tick,
                                 const std::shared_ptr<Stave>& stave) const override;
};

} // namespace qs
