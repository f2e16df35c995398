#pragma once

#include <memory>

#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;

// Paints a plain part of a score object. The part keeps the painter it was
// made with, so that what draws a kind lives beside the other drawing of that
// kind and not in the score object; a part made without one draws nothing.
class IPartPainter {
public:
    virtual ~IPartPainter() = default;

    virtual void Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
                       Tick tick) const = 0;
    // Everything the part paints, given its box: the box itself unless the
    // painter draws beyond it.
    [[nodiscard]] virtual geom::Rect<int> DrawnBox(const IDisplayable&, const geom::Rect<int>& box) const
    {
        return box;
    }
    // Whether a click on what the part draws takes it, not only one at its
    // anchor: for a sign drawn well away from its anchor. The drawn box
    // bounds where to look; the display list looks for the ink in it.
    [[nodiscard]] virtual bool AnswersOnDrawnBox(const IDisplayable&) const { return false; }
};

} // namespace qs
