#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/rect.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

class Ruler;

// A MIDI event on the page: one part, a label over the event's sign, shown
// as the display setting for events allows.
class EventRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Past the signs at its tick, a line gap below the top of its line.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // The label and sign are drawn at a fixed size in pixels over a box that
    // holds them at any zoom: a click takes the event on what is drawn of it.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
