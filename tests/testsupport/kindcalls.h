#pragma once

#include <memory>

#include "common/geom/point.h"
#include "common/musictypes.h"

namespace platform {
class Dc;
}

namespace qs {
class IDisplayable;
class KindGestures;
class MusicObjectImpl;
} // namespace qs

// How a test reaches a score object's drawing and mouse handling: the kind's
// renderer and gestures from the tables.
namespace qs::test {

// Paints one of the object's parts as the page would; nothing for a kind without a renderer.
void Paint(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
           Tick tick);

// The mouse handling of the object's kind.
[[nodiscard]] const KindGestures& Gestures(const MusicObjectImpl& object);

} // namespace qs::test
