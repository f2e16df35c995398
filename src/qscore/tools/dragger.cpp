#include "qscore/tools/dragger.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/song/locksong.h"

namespace qs {

void Dragger::DragWithPitch(platform::Dc& dc, IQSContext* context, const std::weak_ptr<ISong>& song,
                            const CursorPos& cursor, PitchType type, const DrawAt& drawAt)
{
    if (!cursor.coord.isValid || context == nullptr) return;
    if (!LockSong(song)) return;
    const Layout* layout = LayoutOf(*context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(cursor.coord.tick) : nullptr;
    if (!ruler) return;
    const int gap = context->PageGeometry().GetLineGap();
    const int y = layout->DisplayPitchToYForObject(ruler, type, cursor.coord.stave, cursor.coord.pitch, gap);
    // In the highlight colour with not-XOR, so the next move takes it away again.
    auto scope = markingdrawing::SignScope(dc, context, gap);
    scope.SetRop2(platform::Rop2::NotXorPen);
    scope.SetTextColour(context->ViewSettings().GetHighlightColour());
    drawAt(dc, {cursor.dragPt.x, y});
}

} // namespace qs
