/*
 * Starts a guitar chord's move under its own caption; the rest is inherited.
 */
#include "qscore/tools/guitartabgestures.h"

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

void GuitarTabGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Guitar Chord");
}

} // namespace qs
