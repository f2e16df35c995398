/*
 * Finds the height at which a dragged sign is shown on the cursor's stave and draws its dotted
 * outline, both from the context's present layout and settings.
 */
#include "qscore/tools/dragfeedback.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/render/signplacement.h"
#include "qswindows/drawprimitives.h"

namespace qs::dragfeedback {

std::optional<int> CursorStaveMiddleY(const IQSContext* context, const CursorPos& cursor)
{
    const Layout* layout = LayoutOf(context);
    // The cursor holds its stave weakly, so a stave that is gone gives an empty answer, just as a
    // missing layout does.
    const auto stave = cursor.coord.stave.lock();
    if (layout == nullptr || !stave) return std::nullopt;
    return signplacement::MiddleLineY(layout->GetRulerTopForTick(cursor.coord.tick), ViewOf(*stave),
                                      context->PageGeometry().GetLineGap());
}

void DrawDragOutline(platform::Dc& dc, const IQSContext* context, const geom::Rect<int>& rect)
{
    if (context == nullptr) return;
    win::DrawXorDottedRect(dc, rect, context->ViewSettings().GetHighlightColour());
}

} // namespace qs::dragfeedback
