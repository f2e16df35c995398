#pragma once

#include "qscore/display/ipartpainter.h"

namespace qs {

class KindRenderer;
class RenderInput;

// Paints the plain parts of one kind with the input they were made with: the
// painter that a part made by a renderer keeps. The part classes of the kinds
// that draw on their own keep it too, for its input.
class PartPainter final : public IPartPainter {
public:
    PartPainter(const KindRenderer& renderer, const RenderInput& input);

    // The input of a part's painter; null for a part made without one.
    [[nodiscard]] static const RenderInput* InputOf(const IPartPainter* painter);

    void Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
               Tick tick) const override;
    [[nodiscard]] geom::Rect<int> DrawnBox(const IDisplayable& part, const geom::Rect<int>& box) const override;
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;

private:
    const KindRenderer& m_renderer;
    const RenderInput& m_input;
};

} // namespace qs
