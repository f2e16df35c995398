/*
 * Draws a clef part and the box that stands for it during a drag. Draw casts the owner to a clef
 * and leaves the drawing to ClefRenderer at the given point, while Drag and FastDrag show one and
 * the same rectangle.
 */
#include "qscore/render/displayclef.h"

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/clefrenderer.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

// The cast gives null for a null owner as well as for one of another kind, so callers need a
// single test.
const ClefSpacing* ClefOf(const IPartOwner* owner) { return dynamic_cast<const ClefSpacing*>(owner); }

} // namespace

void DisplayClef::Draw(platform::Dc& dc, geom::Point<int> point, Tick)
{
    const ClefSpacing* clef = ClefOf(GetOwner());
    if (clef == nullptr) {
        QS_LOG(error) << "could not cast object to clef";
        return;
    }
    const RenderInput* input = Input();
    if (!GetOwner()->IsVisible() || input == nullptr) return;
    ClefRenderer::DrawAtScale(*clef, *input, dc, point);
}

void DisplayClef::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

void DisplayClef::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const auto* clef = dynamic_cast<const IMusicObjectView*>(GetOwner());
    const RenderInput* input = Input();
    // ClefOf also returns null for a null view, so this covers an owner that is no music object
    // and one that is no clef.
    if (ClefOf(clef) == nullptr || input == nullptr || !cursor.coord.isValid) return;
    win::DrawXorDottedRect(dc, placement::ExtentsOf(*clef, *input).Offset(cursor.pt.x, cursor.pt.y),
                           input->View().GetHighlightColour());
}

void DisplayClef::FastDrag(IQSContext&, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                           DisplayObjectType part)
{
    Drag(dc, mode, cursor, part);
}

} // namespace qs
