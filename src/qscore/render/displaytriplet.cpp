#include "qscore/render/displaytriplet.h"

#include <memory>

#include "qscore/base/ipartowner.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/render/connectordrawing.h"

namespace qs {

void DisplayTriplet::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const DisplayObjectType type = GetType();
    if (type != DisplayObjectType::Triplet && type != DisplayObjectType::TripletExtra) return;
    const auto owner = GetMusicObject();
    const auto* connector = dynamic_cast<const TieImpl*>(owner.get());
    if (connector == nullptr) return;
    ConnectorDrawing::DrawTuplet(dc, *connector, *this, PartColour(dc));
}

} // namespace qs
