#pragma once

#include <memory>
#include <vector>

#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/display/ipartpainter.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;
class MusicObjectImpl;

using DisplayObjects = std::vector<std::shared_ptr<IDisplayable>>;

// Makes and paints the parts of one kind of score object, reading the object
// through its getters. The render table holds one for each kind that is
// drawn.
class KindRenderer : public IPartPainter {
public:
    // The factory makes the parts that draw on their own from the first
    // renderer on.
    KindRenderer();

    // The object's parts on a page for the device; made with this renderer as
    // their painter.
    [[nodiscard]] virtual DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                                     OutputDeviceType device) const = 0;
    // The image of an object under the mouse before it is placed: at the
    // origin, with no ruler and no tick; a plain part this renderer paints.
    [[nodiscard]] virtual std::shared_ptr<IDisplayable>
    CreateDraggingPart(const std::shared_ptr<MusicObjectImpl>& object) const;
    // Paints one plain part, whose type says which; nothing here.
    virtual void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
                      const std::shared_ptr<IDisplayable>& part, Tick tick) const;

    // The part's owner is the score object the part was made for.
    void Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
               Tick tick) const final;
};

} // namespace qs
