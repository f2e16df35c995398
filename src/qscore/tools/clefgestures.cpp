#include "qscore/tools/clefgestures.h"

#include "qscore/markings/clef.h"

namespace qs {

ClefGestures::ClefGestures()
    : SignGestures({.moveCaption = "Move Clef",
                    .drop = Drop::ToTickAndStave,
                    .editsWhilePlaying = false,
                    .afterEdit = PageUpdate::LayOut})
{}

bool ClefGestures::MayMoveTo(const MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& stave) const
{
    return static_cast<const Clef&>(object).MayMoveTo(tick, stave);
}

} // namespace qs
