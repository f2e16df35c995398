#pragma once

#include <optional>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/outputdevicetype.h"
#include "qscore/base/curveshape.h"

namespace qs {

class RenderInput;
class ITieView;

// The curve of a tie, slur or tuplet reshaped by dragging one of its parts to
// a page point: a handle moves its end, the curve itself its height. The
// drag's preview draws the shape; the drop stores the values.
struct CurveTweak {
    CurveShape shape;
    // In tenths of a line gap, within the configured limits: the end's
    // sideways offset (a handle only) and its gap from the notes, or the
    // curve's height for the curve itself; what the drop stores
    // (TieImpl::Reshape). Unset on a page without a line gap.
    bool measured{false};
    int horizOffset{0};
    int extent{0};

    // Empty when an end is gone or cannot be placed. A page drawn without a
    // line gap has no scale to drag in: the shape as it stands.
    [[nodiscard]] static std::optional<CurveTweak> Of(const ITieView& connector, const RenderInput& input,
                                                      OutputDeviceType device, geom::Point<int> point,
                                                      DisplayObjectType part);
};

} // namespace qs
