#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A note on the page: ledger lines, head, accidentals, dots, stem, tail and
// accent, each a part of its own that draws itself.
class NoteRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // The head's centre by the clef in force on the note's stave.
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // Head, stem and accidental around the note's place.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // A note snaps after the signs, to divisions, tuplet places and pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
};

} // namespace qs
