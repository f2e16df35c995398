/*
 * Draws the two tuplet kinds through ConnectorDrawing, ignoring the point and tick it is given; a
 * part of another type, or an owner with no connector facts, draws nothing.
 */
#include "qscore/display/displaytriplet.h"

#include <memory>

#include "qscore/display/connectordrawing.h"
#include "qscore/display/iconnectordrawing.h"
#include "qscore/display/idisplayowner.h"

namespace qs {

void DisplayTriplet::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const DisplayObjectType type = GetType();
    if (type != DisplayObjectType::Triplet && type != DisplayObjectType::TripletExtra) return;
    const auto owner = GetMusicObject();
    const IConnectorDrawing* connector = owner ? owner->GetConnectorDrawing() : nullptr;
    if (connector == nullptr) return;
    ConnectorDrawing::DrawTuplet(dc, *connector, *this, PartColour(dc));
}

} // namespace qs
