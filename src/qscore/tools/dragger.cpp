/*
 * Shows a dragged sign where it would land. ImageAt turns the cursor's tick, stave and pitch into
 * a point on the page, and DragWithPitch sets up the device context and lets the caller's drawAt
 * paint there.
 */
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

std::optional<geom::Point<int>> Dragger::ImageAt(IQSContext* context, const std::weak_ptr<ISong>& song,
                                                 const CursorPos& cursor, PitchType type)
{
    if (!cursor.coord.isValid || context == nullptr) return std::nullopt;
    // The song is only tested for being alive; nothing holds on to it after this line.
    if (!LockSong(song)) return std::nullopt;
    const Layout* layout = LayoutOf(*context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(cursor.coord.tick) : nullptr;
    // A tick that no ruler of the layout holds has no height to draw at.
    if (!ruler) return std::nullopt;
    const int gap = context->PageGeometry().GetLineGap();
    return geom::Point<int>{cursor.dragPt.x,
                            layout->DisplayPitchToYForObject(ruler, type, cursor.coord.stave, cursor.coord.pitch, gap)};
}

void Dragger::DragWithPitch(platform::Dc& dc, IQSContext* context, const std::weak_ptr<ISong>& song,
                            const CursorPos& cursor, PitchType type, const DrawAt& drawAt)
{
    // ImageAt gives no point for a null context, so the context may be used freely after this
    // test.
    const auto at = ImageAt(context, song, cursor, type);
    if (!at) return;
    // In the highlight colour with not-XOR, so the next move takes it away again.
    auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    scope.SetRop2(platform::Rop2::NotXorPen);
    scope.SetTextColour(context->ViewSettings().GetHighlightColour());
    drawAt(dc, *at);
}

} // namespace qs
