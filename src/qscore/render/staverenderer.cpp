#include "qscore/render/staverenderer.h"

#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/stavedrawing.h"

namespace qs {

DisplayObjects StaveRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>&, const RenderInput&,
                                          OutputDeviceType) const
{
    // The layout of each line makes the display objects of its staves.
    return {};
}

void StaveRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int>,
                         const std::shared_ptr<IDisplayable>& part, Tick) const
{
    const auto* stave = dynamic_cast<const IStaveView*>(&object);
    if (part && stave != nullptr) StaveDrawing::Draw(dc, *stave, input, *part);
}

} // namespace qs
