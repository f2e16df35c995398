#pragma once

#include <memory>
#include <vector>

#include "common/outputdevicetype.h"
#include "qscore/display/draworder.h"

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
    // Where a build of the whole page would draw the part now, for a repaint
    // to draw the parts made again after an edit in the same order.
    [[nodiscard]] virtual DrawOrder DrawOrderOf(const IDisplayable& part) const = 0;
};

} // namespace qs
