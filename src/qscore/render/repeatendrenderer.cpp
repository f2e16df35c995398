/*
 * Draws the closing repeat bar leftwards from the mark, so the thick bar stands on the mark
 * itself. Its parts come from LineClosingParts.
 */
#include "qscore/render/repeatendrenderer.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"

namespace qs {

DisplayObjects RepeatEndRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    return LineClosingParts(object, input, device);
}

// The dots, a thin bar and the thick bar at the mark.
void RepeatEndRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                             geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (!LockSong(object.SongLink()) || !part) return;
    const int gap = input.Geometry().GetLineGap();
    // Each step left is half a line gap: with a gap of 24 and the mark at x 200, the thick bar is
    // drawn at 200, the thin one at 188 and the dots at 176.
    const int thin = point.x - gap / 2;
    DrawBar(input, dc, *part, point.x, gap / 2);
    DrawBar(input, dc, *part, thin, gap / 8);
    DrawRepeatDots(input, dc, thin - gap / 2, point.y);
}

} // namespace qs
