#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// The custom space mark: one mark at the top of the line, on the screen only
// and only while the layout marks are shown.
class ScaleRegionRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Four line gaps wide from half a gap before its place, a gap above and below.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // Paper never shows it.
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
