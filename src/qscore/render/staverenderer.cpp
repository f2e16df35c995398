#include "qscore/render/staverenderer.h"

#include "qscore/layout/stave.h"
#include "qscore/render/stavedrawing.h"

namespace qs {

DisplayObjects StaveRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>&, const RenderInput&,
                                          OutputDeviceType) const
{
    // The layout of each line makes the display objects of its staves.
    return {};
}

void StaveRenderer::Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int>,
                         const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (part) StaveDrawing::Draw(dc, static_cast<const Stave&>(object), input, *part);
}

} // namespace qs
