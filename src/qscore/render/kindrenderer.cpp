#include "qscore/render/kindrenderer.h"

#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/displayclasses.h"

namespace qs {

KindRenderer::KindRenderer() { RegisterDisplayClasses(); }

std::shared_ptr<IDisplayable> KindRenderer::CreateDraggingPart(const std::shared_ptr<MusicObjectImpl>& object) const
{
    return DisplayObjectFactory::CreateForDragging(object->GetDisplayObjectType(), object, this);
}

void KindRenderer::Draw(MusicObjectImpl&, platform::Dc&, geom::Point<int>, const std::shared_ptr<IDisplayable>&,
                        Tick) const
{}

void KindRenderer::Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
                         Tick tick) const
{
    if (!part) return;
    const auto owner = part->GetMusicObject();
    if (auto* object = dynamic_cast<MusicObjectImpl*>(owner.get())) Draw(*object, dc, point, part, tick);
}

} // namespace qs
