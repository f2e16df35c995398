#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "qscore/display/displayclass.h"

namespace qs {

class IDisplayable;
class IDisplayOwner;
class IPartPainter;
class Ruler;

// The one place that decides which display class shows a kind of part, so
// score objects and the layout of a line never name a class themselves.
class DisplayObjectFactory {
public:
    // Never empty. A plain part keeps the painter, which paints it in place of
    // its owner's Draw; classes that draw on their own ignore it.
    [[nodiscard]] static std::shared_ptr<IDisplayable> Create(geom::Point<int> position, geom::Rect<int> rect,
                                                              const std::shared_ptr<IDisplayOwner>& musicObject,
                                                              DisplayObjectType type,
                                                              const std::shared_ptr<Ruler>& ruler, Tick tick,
                                                              const IPartPainter* painter = nullptr);
    // The image of an object under the mouse before it is placed: at the
    // origin, with no ruler and no tick.
    [[nodiscard]] static std::shared_ptr<IDisplayable>
    CreateForDragging(DisplayObjectType type, const std::shared_ptr<IDisplayOwner>& musicObject,
                      const IPartPainter* painter = nullptr);

    // Any value, named or not; unnamed values are Plain.
    [[nodiscard]] static DisplayClass ClassFor(DisplayObjectType type);
};

} // namespace qs
