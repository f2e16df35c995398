#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/dc.h"

namespace qs {

class IQSContext;
class ISong;
struct CursorPos;
enum class PitchType : int;

// The drag feedback of signs placed at a staff position (ornaments, symbols):
// the object itself drawn where it would land.
class Dragger {
public:
    // Paints the object at a point: its kind's renderer.
    using DrawAt = std::function<void(platform::Dc& dc, geom::Point<int> at)>;

    // Where DragWithPitch draws: the mouse's x, not the snapped one, and the
    // y of the cursor's staff position on its stave; none where no line
    // holds the cursor's tick.
    static std::optional<geom::Point<int>> ImageAt(IQSContext* context, const std::weak_ptr<ISong>& song,
                                                   const CursorPos& cursor, PitchType type);
    // Draws the object at ImageAt; nothing where that has no point.
    static void DragWithPitch(platform::Dc& dc, IQSContext* context, const std::weak_ptr<ISong>& song,
                              const CursorPos& cursor, PitchType type, const DrawAt& drawAt);
};

} // namespace qs
