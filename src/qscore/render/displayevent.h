#pragma once

#include <string>
#include <string_view>

#include "common/geom/rect.h"
#include "qscleancore/symbolindex.h"
#include "qscore/render/renderedpart.h"

namespace qs {

class IQSContext;

// A MIDI event on the screen: a short label over the event's sign, both at a
// fixed size in device pixels so they read the same at every zoom.
class DisplayEvent : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    // The event's first data byte in decimal; empty for an event without data.
    [[nodiscard]] virtual std::string GetLabel() const;
    // What an event with this sign may cover around its place, in device
    // pixels at the context's line gap: the widest label and the sign.
    [[nodiscard]] static geom::Rect<int> PixelReach(platform::Dc& dc, const IQSContext& context, SymbolIndex sign);

protected:
    void DrawPart(platform::Dc& dc) override;
    void DrawWithString(platform::Dc& dc, geom::Point<int> point, std::string_view label) const;
};

} // namespace qs
