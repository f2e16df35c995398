#pragma once

#include "common/logfont.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class ILyricView;
class RenderInput;

// A lyric: one part, its text box grown by a line gap, at its staff position.
class LyricRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Snaps after the signs, to divisions and to pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click anywhere on the syllable's letters, not only at their start takes it, as on any sign the user sees.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;

    // The text's box around the lyric's point grown by a line gap on every
    // side, so the lyric is hit a little outside its letters.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // The box of the text around the point of the lyric's tick, by its
    // alignment and x offset; empty there when the page window cannot
    // measure text.
    [[nodiscard]] geom::Rect<int> TextBox(const IMusicObjectView& object, const RenderInput& input) const override;

    // The lyric's font at the height fonts are made with.
    [[nodiscard]] static LogFont DrawingFont(const ILyricView& lyric, const RenderInput& input);

private:
    // The box of the letters around the lyric's own point, which holds its x offset.
    [[nodiscard]] static geom::Rect<int> LetterBox(const IMusicObjectView& object, const RenderInput& input);
};

} // namespace qs
