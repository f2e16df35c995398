/*
 * Passes a stave's parts to StaveDrawing for painting and decides when the whole drawn box of a
 * title takes a click.
 */
#include "qscore/render/staverenderer.h"

#include "common/displayobjecttype.h"
#include "qscore/display/idisplayable.h"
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
    // The painters take the stave and the part by reference, so a null part or an object that is
    // not a stave must stop here.
    if (part && stave != nullptr) StaveDrawing::Draw(dc, *stave, input, *part);
}

bool StaveRenderer::AnswersOnDrawnBox(const IDisplayable& part) const
{
    const DisplayObjectType type = part.GetType();
    if (type != DisplayObjectType::StaveTitle && type != DisplayObjectType::StaveShortTitle) return false;
    // The part's owner supplies the name; a title whose owner is null or not a stave answers no,
    // as does one that is not shown.
    const auto* stave = dynamic_cast<const IStaveView*>(part.GetOwner());
    return stave != nullptr && StaveDrawing::IsTitleShown(stave->GetName());
}

} // namespace qs
