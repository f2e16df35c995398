#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;
class ILyricView;

// A free text: one part at its place on the pages it is shown on, none on
// the others; drawn with its codes replaced.
class TextRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click anywhere on the text's letters, not only at their start takes it, as on any sign the user sees.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;

    // Its stored place on the paper.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // The text's box grown by a line gap on every side.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // The measured box of the expanded text around its anchor, baseline at y 0.
    [[nodiscard]] geom::Rect<int> TextBox(const IMusicObjectView& object, const RenderInput& input) const override;

    // The text with its codes replaced for the page drawn, cut to
    // ITextView::kMaxExpandedCharacters.
    [[nodiscard]] static std::string ExpandText(const IMusicObjectView& text, const RenderInput& input,
                                                const std::string& body);
    // The text's font at its height in page units.
    [[nodiscard]] static LogFont PageFont(const ILyricView& text, const RenderInput& input);
};

} // namespace qs
