#pragma once

#include <optional>

#include "qscore/render/renderedpart.h"

namespace qs {

class GuitarTabDefinition;
class IQSContext;

// A guitar chord: its grid (the GuitarTab part) or its name above the grid
// (the GuitarTabName part), both from the chord's definition in the
// context's guitar-tab list.
class DisplayGuitarTab : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    [[nodiscard]] bool HasOwnDragImage() const override { return true; }
    // A dotted outline of the chord's extents at the snapped mouse point.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // Anywhere on the grid or the name as drawn, not only at the anchor, so a
    // click or double click on any string or letter takes the chord.
    [[nodiscard]] bool HitTest(const geom::Rect<int>& pickArea) const override;

    // The chord's extents around its anchor for a line gap.
    [[nodiscard]] static geom::Rect<int> Extents(int lineGap);

protected:
    void DrawPart(platform::Dc& dc) override;

private:
    // What this part draws and where, as the painter would; nothing when the
    // settings, the chord's flags or a missing definition leave it blank.
    [[nodiscard]] std::optional<geom::Rect<int>> DrawnArea() const;
    static void DrawGrid(platform::Dc& dc, int lineGap, geom::Point<int> point, const GuitarTabDefinition& tab);
    static void DrawName(platform::Dc& dc, const IQSContext& context, geom::Point<int> point,
                         const GuitarTabDefinition& tab);
};

} // namespace qs
