#pragma once

// Template of a kind's render entry: copy to src/qscore/render/<kind>renderer.h
// and replace Widget. Register one instance in a registration file
// (render/patternrenderers.cpp and its siblings):
//   static const WidgetRenderer widget;
//   table.Add(classnumber::kWidget, widget);

#include "qscore/render/kindrenderer.h"

namespace qs {

// Makes and paints the parts of a Widget, reading it through its getters.
class WidgetRenderer final : public KindRenderer {
public:
    // Say on which devices the kind shows (screen only, printed too).
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                             OutputDeviceType device) const override;
    // Say what is painted, and what is not on purpose.
    void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
