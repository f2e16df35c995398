/*
 * Sets how a clef answers the mouse through the options it hands to SignGestures, and asks the
 * clef itself whether a drop is allowed.
 */
#include "qscore/tools/clefgestures.h"

#include "qscore/markings/iclefedit.h"
#include "qscore/objects/imusicobjectedit.h"

namespace qs {

ClefGestures::ClefGestures()
    : SignGestures({.moveCaption = "Move Clef",
                    .drop = Drop::ToTickAndStave,
                    .editsWhilePlaying = false,
                    .afterEdit = PageUpdate::LayOut})
{}

bool ClefGestures::MayMoveTo(const MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& stave) const
{
    // An object without the clef interface may move nowhere.
    const auto* clef = KindEditOf<IClefEdit>(object);
    return clef != nullptr && clef->MayMoveTo(tick, stave);
}

} // namespace qs
