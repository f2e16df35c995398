#pragma once

#include "qscore/display/ipartsmaker.h"

namespace qs {

// The parts of a score object as PartsOf makes them, for the display list,
// when the page laid out shows its stave.
class ObjectPartsMaker final : public IPartsMaker {
public:
    [[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                                       OutputDeviceType device) const override;
};

} // namespace qs
