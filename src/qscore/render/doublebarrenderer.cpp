/*
 * Paints a double bar as two calls to the inherited DrawBar, and leaves its parts to the inherited
 * LineClosingParts. Nothing is drawn without a part or when the song cannot be locked.
 */
#include "qscore/render/doublebarrenderer.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"

namespace qs {

DisplayObjects DoubleBarRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    return LineClosingParts(object, input, device);
}

// Two thin bars, the second a third of a line gap before the mark.
void DoubleBarRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                             geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (!LockSong(object.SongLink()) || !part) return;
    const int gap = input.Geometry().GetLineGap();
    DrawBar(input, dc, *part, point.x, gap / 8);
    // The negative divisor moves this bar left: a gap of 24 gives bars 3 wide at x and x - 8.
    DrawBar(input, dc, *part, point.x + gap / (-3), gap / 8);
}

} // namespace qs
