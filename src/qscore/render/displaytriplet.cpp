/*
 * Paints a tuplet through ConnectorDrawing, for the tuplet itself and its middle decoration; the
 * two handles paint nothing. Dragging comes from DisplayTie, and a missing owner or render input
 * ends the drawing early.
 */
#include "qscore/render/displaytriplet.h"

#include <memory>

#include "qscore/base/ipartowner.h"
#include "qscore/markings/itieview.h"
#include "qscore/render/connectordrawing.h"
#include "qscore/render/renderinput.h"

namespace qs {

void DisplayTriplet::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const DisplayObjectType type = GetType();
    if (type != DisplayObjectType::Triplet && type != DisplayObjectType::TripletExtra) return;
    const auto owner = GetMusicObject();
    const auto* connector = owner ? AsTie(*owner) : nullptr;
    const RenderInput* input = Input();
    if (connector == nullptr || input == nullptr) return;
    ConnectorDrawing::DrawTuplet(dc, *connector, *input, *this, PartColour(dc));
}

} // namespace qs
