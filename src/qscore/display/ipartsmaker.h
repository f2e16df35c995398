#pragma once

#include <memory>
#include <vector>

#include "common/outputdevicetype.h"

namespace qs {

class IDisplayable;
class IPartOwner;

// Makes the parts of one score object, for the display list to show an
// object again after a change. The program hands the display list the one
// that render supplies; the display list itself knows no kind.
class IPartsMaker {
public:
    virtual ~IPartsMaker() = default;

    [[nodiscard]] virtual std::vector<std::shared_ptr<IDisplayable>>
    MakeParts(const std::shared_ptr<IPartOwner>& object, OutputDeviceType device) const = 0;
};

} // namespace qs
