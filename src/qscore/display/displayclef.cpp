/*
 * Draws a clef through its score object, asked for afresh on each call, so painting and dragging
 * hold no clef state here.
 */
#include "qscore/display/displayclef.h"

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/iclefdrawing.h"
#include "qscore/display/idisplayowner.h"
#include "qswindows/drawprimitives.h"

namespace qs {

void DisplayClef::Draw(platform::Dc& dc, geom::Point<int> point, Tick)
{
    const auto owner = GetMusicObject();
    const IClefDrawing* clef = owner ? owner->GetClefDrawing() : nullptr;
    // A missing owner and an owner that is no clef both end here, logged; Drag passes over them
    // silently.
    if (clef == nullptr) {
        QS_LOG(error) << "could not cast object to clef";
        return;
    }
    if (!owner->IsVisible()) return;
    clef->DrawAtScale(dc, point);
}

// The tick of -1 has no effect, as Draw ignores its tick.
void DisplayClef::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

void DisplayClef::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const auto owner = GetMusicObject();
    const IClefDrawing* clef = owner ? owner->GetClefDrawing() : nullptr;
    if (clef == nullptr || !cursor.coord.isValid) return;
    // The extents are offset by the cursor: a left of -5 with the cursor at 200 gives 195.
    win::DrawXorDottedRect(dc, clef->GetExtents().Offset(cursor.pt.x, cursor.pt.y),
                           owner->GetContext()->GetHighlightColour());
}

void DisplayClef::FastDrag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part)
{
    Drag(dc, mode, cursor, part);
}

} // namespace qs
