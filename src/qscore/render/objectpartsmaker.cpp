#include "qscore/render/objectpartsmaker.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/objectparts.h"

namespace qs {

std::vector<std::shared_ptr<IDisplayable>> ObjectPartsMaker::MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                                       OutputDeviceType device) const
{
    return PartsOf(std::dynamic_pointer_cast<MusicObjectImpl>(object), device);
}

} // namespace qs
