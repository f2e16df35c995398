#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A tempo mark: the tempo sign one staff space left of its place at the top
// of the line, on the screen only and only while every MIDI event is shown.
// The tempo number is not painted: the sign says where the tempo changes.
class TempoRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // At its tick's mark, a line gap below the top of its line.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click on the sign takes the mark, not only one at its place at the
    // top of the line.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
