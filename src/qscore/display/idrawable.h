#pragma once

#include "platform/dc.h"

namespace qs {

// What the display list needs to paint a display object. Kept apart from
// IDisplayable so the list can paint whatever part knows how to draw itself.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    // Draws the part in the colour of its track.
    virtual void DrawObject(platform::Dc& dc) = 0;
    // Outlines the part's rectangle and names its type, for the bits of
    // "Debug.ShowObjectExtents" that its class answers to.
    virtual void DrawExtents(platform::Dc& dc, int flags) = 0;
};

} // namespace qs
