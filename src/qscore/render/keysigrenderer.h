#pragma once

#include <vector>

#include "qscore/markings/keysigglyphs.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A key signature: its own part cancels the key before it where cancelling is
// on; the copy a later line repeats at its start does not.
class KeySigRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;

    // On its stave's middle line on the line that holds its tick.
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // A line gap for each sign, the naturals it paints where cancelling is on
    // counted too, and a gap more.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;

    // The naturals (when cancelling is on, asked for, and a key signature is
    // in force just before this one) and then the accidentals, painted from p;
    // drawingTick chooses the clef, -1 meaning the key signature's own tick.
    // The copy repeated at the start of a line cancels nothing.
    [[nodiscard]] static std::vector<PlacedGlyph> GlyphsToDraw(const IMusicObjectView& keySig, const RenderInput& input,
                                                               geom::Point<int> p, Tick drawingTick,
                                                               bool cancelPrevious = true);
    // A click on any of its accidentals takes the key signature, not only
    // one at its place on the middle line.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
