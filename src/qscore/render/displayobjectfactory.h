#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"

namespace qs {

class IDisplayable;
class IPartOwner;
class IPartPainter;
class Ruler;

// Makes the parts of the display list, choosing the class by the part's type:
// the types whose parts draw on their own (notes, beams, ties, tuplets, events,
// guitar chords, clefs) get their class, every other type the plain part.
// Render makes every part itself, so that the display list below it never
// calls back up for a class.
class DisplayObjectFactory {
public:
    // Never empty. A plain part keeps the painter, which paints it; without
    // one it draws nothing. Classes that draw on their own keep it for what
    // they were made with.
    [[nodiscard]] static std::shared_ptr<IDisplayable> Create(geom::Point<int> position, geom::Rect<int> rect,
                                                              const std::shared_ptr<IPartOwner>& musicObject,
                                                              DisplayObjectType type,
                                                              const std::shared_ptr<Ruler>& ruler, Tick tick,
                                                              const IPartPainter* painter = nullptr);
    // The image of an object under the mouse before it is placed: at the
    // origin, with no ruler and no tick.
    [[nodiscard]] static std::shared_ptr<IDisplayable> CreateForDragging(DisplayObjectType type,
                                                                         const std::shared_ptr<IPartOwner>& musicObject,
                                                                         const IPartPainter* painter = nullptr);
};

} // namespace qs
