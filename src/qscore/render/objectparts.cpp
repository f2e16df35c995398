#include "qscore/render/objectparts.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/rendertable.h"

namespace qs {

DisplayObjects PartsOf(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                       OutputDeviceType device)
{
    if (!object) return {};
    if (const KindRenderer* renderer = RenderTable::Get().Find(*object))
        return renderer->CreateParts(object, input, device);
    object->WarnUndefined("CreateDisplayObjects");
    return {};
}

} // namespace qs
