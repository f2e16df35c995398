#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// An ornament, rest or dynamics sign: one part at its staff position moved by
// its horizontal adjustment, the glyph drawn where the font puts its ink.
class OrnamentRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Snaps as a note does: after the signs, to divisions, tuplet places and pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    // At its tick's mark like a note, a rest further left where the head at
    // the end of its value stands closer than its sign is wide; without the
    // horizontal adjustment its part adds.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;

    // A sign stands away from its anchor (the shorter rests two line gaps
    // above it, a dynamic or trill on its foot), so a click on what the user
    // sees must take it.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;

    // The glyph's ink with half a line gap around it, reaching four line
    // gaps above its top and one below its point.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
};

} // namespace qs
