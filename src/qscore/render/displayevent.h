#pragma once

#include <string>
#include <string_view>

#include "qscore/render/renderedpart.h"

namespace qs {

// A MIDI event on the screen: a short label over the event's sign, both at a
// fixed size in device pixels so they read the same at every zoom.
class DisplayEvent : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    // The event's first data byte in decimal; empty for an event without data.
    [[nodiscard]] virtual std::string GetLabel() const;

protected:
    void DrawPart(platform::Dc& dc) override;
    void DrawWithString(platform::Dc& dc, geom::Point<int> point, std::string_view label) const;
};

} // namespace qs
