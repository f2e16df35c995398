#include "qscore/display/displaytriplet.h"

#include <memory>

#include "qscore/display/connectordrawing.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

void DisplayTriplet::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const DisplayObjectType type = GetType();
    if (type != DisplayObjectType::Triplet && type != DisplayObjectType::TripletExtra) return;
    const auto connector = std::dynamic_pointer_cast<TieImpl>(GetMusicObject());
    if (!connector) return;
    ConnectorDrawing::DrawTuplet(dc, *connector, *this, PartColour(dc));
}

} // namespace qs
