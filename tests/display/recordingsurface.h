/*
 * Records what display code asks of the page window, so a test can compare the requests
 * afterwards. Whole-page invalidations and ShowHandles calls are counted, while rectangles and
 * handle positions are kept in call order.
 */
#pragma once

#include "qscore/display/ipagesurface.h"
#include <vector>

namespace qs::test {

// The page window's side, written down.
class RecordingSurface : public IPageSurface {
public:
    void InvalidateAll() override { ++wholeInvalidations; }
    void InvalidateLogicalRect(const geom::Rect<int>& rect) override { invalidated.push_back(rect); }
    void UnHighlightHandle(geom::Point<int> position) override { unhighlighted.push_back(position); }
    geom::Rect<int> HandleBox(geom::Point<int> p) const override
    {
        // With the default reach of 5, a handle at (100, 100) gets {95, 95, 105, 105}.
        return {p.x - handleReach, p.y - handleReach, p.x + handleReach, p.y + handleReach};
    }
    // The colour is dropped, so tests can check just where handles were drawn.
    void DrawHandle(platform::Dc&, geom::Point<int> position, Colour) override { handles.push_back(position); }
    void ShowHandles(platform::Dc&) override { ++showHandles; }

    int wholeInvalidations{0};
    std::vector<geom::Rect<int>> invalidated;
    std::vector<geom::Point<int>> unhighlighted;
    std::vector<geom::Point<int>> handles;
    int showHandles{0};
    // How far a handle box reaches from its point.
    int handleReach{5};
};

} // namespace qs::test
