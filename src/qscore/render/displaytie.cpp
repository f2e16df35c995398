/*
 * Paints a tie's curve and, during a drag, the control polygon of its reshaped form. The Draw that
 * takes a tick lets the four tie types through with the standard spread, and the Draw that takes a
 * spread then paints for the curve's type alone. Drawing and dragging both need an owner that is a
 * tie and a render input, and do nothing without them.
 */
#include "qscore/render/displaytie.h"

#include <memory>

#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/markings/itieview.h"
#include "qscore/render/connectordrawing.h"
#include "qscore/render/curvetweak.h"
#include "qscore/render/renderinput.h"

namespace qs {

// The explicit Tick selects the overload with a tick rather than the one with a spread.
void DisplayTie::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), Tick{-1}); }

void DisplayTie::Draw(platform::Dc& dc, geom::Point<int> point, Tick)
{
    switch (GetType()) {
    case DisplayObjectType::Tie:
    case DisplayObjectType::TieLeft:
    case DisplayObjectType::TieRight:
    case DisplayObjectType::TieExtra:
        Draw(dc, point, ConnectorDrawing::kTieSpread);
        break;
    default:
        break;
    }
}

// The handles and the decoration are only there to be grabbed.
void DisplayTie::Draw(platform::Dc& dc, geom::Point<int>, double spread)
{
    if (GetType() != DisplayObjectType::Tie) return;
    // Holding the owner here keeps the object alive while the plain pointer to it is in use.
    const auto owner = GetMusicObject();
    const auto* connector = owner ? AsTie(*owner) : nullptr;
    const RenderInput* input = Input();
    if (connector == nullptr || input == nullptr) return;
    ConnectorDrawing::DrawCurve(dc, *connector, *input, *this, PartColour(dc), spread);
}

void DisplayTie::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType part)
{
    const ScoreCoord coord = cursor.coord;
    if (!coord.isValid) return;
    const auto owner = GetMusicObject();
    const auto* connector = owner ? AsTie(*owner) : nullptr;
    const RenderInput* input = Input();
    if (connector == nullptr || input == nullptr) return;
    // The new shape is worked out from the mouse point and the handle being dragged; the tie
    // itself is only read.
    const auto tweak = CurveTweak::Of(*connector, *input, platform::OutputDeviceTypeOf(dc), cursor.pt, part);
    if (!tweak) return;
    ConnectorDrawing::DrawControlPolygon(dc, tweak->shape.start, tweak->shape.control, tweak->shape.end,
                                         input->View().GetHighlightColour());
}

void DisplayTie::FastDrag(IQSContext&, platform::Dc&, DragMode, const CursorPos&, DisplayObjectType) {}

} // namespace qs
