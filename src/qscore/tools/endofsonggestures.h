#pragma once

#include "qscore/tools/jumpgestures.h"

namespace qs {

// An end mark moves like every bar mark; a double click or Properties runs its dialog, and a change lays the page out again.
class EndOfSongGestures final : public JumpGestures {
public:
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
    void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                        DisplayObjectType part) const override;
};

} // namespace qs
