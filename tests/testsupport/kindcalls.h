#pragma once

#include <expected>
#include <memory>
#include <vector>

#include "common/error.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"

namespace platform {
class Dc;
}

namespace qs {
class IDisplayable;
class IPartPainter;
class IMusicObjectView;
class KindGestures;
class RenderInput;
} // namespace qs

// How a test reaches a score object's drawing and mouse handling: the kind's
// renderer and gestures from the tables.
namespace qs::test {

// What the page of the test context the object was built with is drawn with;
// std::logic_error for an object that is no score object of a test context.
[[nodiscard]] const RenderInput& InputOf(const IMusicObjectView& object);

// Where the object stands on the page of its context, as its kind's renderer
// works it out.
[[nodiscard]] std::expected<int, Error> XPosOf(const IMusicObjectView& object);
[[nodiscard]] std::expected<int, Error> PosOf(const IMusicObjectView& object, OutputDeviceType device);
[[nodiscard]] geom::Rect<int> ExtentsOf(const IMusicObjectView& object);
[[nodiscard]] geom::Rect<int> TextBoxOf(const IMusicObjectView& object);

// The painter of the object's kind with what its context's page is drawn
// with; a part class made in a test keeps it as the page's parts do. A kind
// without a renderer gets one that draws no plain part.
[[nodiscard]] const IPartPainter* PainterOf(const IMusicObjectView& object);

// The object's parts as the page of its context makes them.
[[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> PartsOf(const std::shared_ptr<IMusicObjectView>& object,
                                                                 OutputDeviceType device);

// Paints one of the object's parts as the page would; nothing for a kind without a renderer.
void Paint(const IMusicObjectView& object, platform::Dc& dc, geom::Point<int> point,
           const std::shared_ptr<IDisplayable>& part, Tick tick);

// The mouse handling of the object's kind.
[[nodiscard]] const KindGestures& Gestures(const IMusicObjectView& object);

} // namespace qs::test
