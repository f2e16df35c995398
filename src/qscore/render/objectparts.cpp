#include "qscore/render/objectparts.h"

#include "common/logger.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/rendertable.h"

namespace qs {

DisplayObjects PartsOf(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                       OutputDeviceType device)
{
    if (!object) return {};
    if (const KindRenderer* renderer = RenderTable::Get().Find(*object))
        return renderer->CreateParts(object, input, device);
    // Worded as a score object words an operation its kind should have supplied.
    QS_LOG(warning) << "warning: Undefined CreateDisplayObjects called for object type m_objectType.";
    return {};
}

} // namespace qs
