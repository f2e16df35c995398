#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A user symbol on the page: its definition's text in the definition's font.
// A symbol whose name no definition has is neither drawn nor hit.
class SymbolRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Snaps as a note does: after the signs, to divisions, tuplet places and pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    void Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
