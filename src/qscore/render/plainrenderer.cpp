/*
 * Returns an empty part list whatever the object, input or device.
 */
#include "qscore/render/plainrenderer.h"

namespace qs {

DisplayObjects PlainRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>&, const RenderInput&,
                                          OutputDeviceType) const
{
    return {};
}

} // namespace qs
