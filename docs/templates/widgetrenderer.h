#pragma once

// Template of a kind's renderer: copy to src/qscore/render/<kind>renderer.h
// and replace Widget. The kind's entry (widgetkind.txt) names one instance,
// made beside the others in program/everykind.cpp.

#include "qscore/render/kindrenderer.h"

namespace qs {

// Makes and paints the parts of a Widget, reading it through its getters and
// the page through the input it is handed.
class WidgetRenderer final : public KindRenderer {
public:
    // Say on which devices the kind shows (screen only, printed too).
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Where it stands on the page, which the page, the tools and the tests ask
    // through render/placement.h: its x, its y and the box its part covers.
    [[nodiscard]] std::expected<int, Error> FindXPos(const MusicObjectImpl& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const MusicObjectImpl& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    [[nodiscard]] geom::Rect<int> GetExtents(const MusicObjectImpl& object, const RenderInput& input) const override;
    // Say what is painted, and what is not on purpose.
    void Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
