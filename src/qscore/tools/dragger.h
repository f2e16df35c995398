#pragma once

#include <functional>
#include <memory>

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

    // Draws the object at the cursor's x and at the y of the cursor's staff
    // position on its stave; nothing where no line holds the cursor's tick.
    static void DragWithPitch(platform::Dc& dc, IQSContext* context, const std::weak_ptr<ISong>& song,
                              const CursorPos& cursor, PitchType type, const DrawAt& drawAt);
};

} // namespace qs
