#pragma once

#include "common/displayobjecttype.h"
#include "platform/dc.h"

namespace qs {

class IQSContext;
class PartColours;
struct CursorPos;
enum class DragMode : int;

// What the display list and the tools need of a display object beyond where
// it is: painting it, its diagnostic outline and its drag images. Kept apart
// from IDisplayable so the list can paint whatever part knows how to draw itself.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    // Draws the part in the colour of its track.
    virtual void DrawObject(platform::Dc& dc) = 0;
    // The same as one of a page's parts, painted in order: the colours keep
    // what the part's owner resolved for the parts before it.
    virtual void DrawOnPage(platform::Dc& dc, PartColours&) { DrawObject(dc); }
    // Outlines the part's rectangle and names its type, for the bits of
    // "Debug.ShowObjectExtents" that its class answers to.
    virtual void DrawExtents(platform::Dc& dc, int flags) = 0;
    // Whether Drag draws an image of this part's own; the tools draw the
    // image of a part without one through its kind's drag gesture.
    [[nodiscard]] virtual bool HasOwnDragImage() const { return false; }
    // One step of dragging this part: an XOR image that the same call at the
    // same place erases.
    virtual void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) = 0;
    // The light image used while a whole selection is dragged, on the page
    // of the context the list that drags it belongs to.
    virtual void FastDrag(IQSContext& context, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                          DisplayObjectType part) = 0;
};

} // namespace qs
