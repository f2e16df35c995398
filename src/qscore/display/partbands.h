#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/geom/rect.h"
#include "qscore/display/pagesettings.h"

namespace qs {

// A large repaint split into horizontal bands that several threads paint at
// once: what the page's own thread works out before the bands, and what each
// band reads while it paints. Neighbouring bands overlap a little, so that a
// part on the line between two is drawn by both and no band misses a pixel
// of it.
struct PartBands {
    // The whole repaint, in logical units.
    geom::Rect<int> region;
    // Each band's share of it, top to bottom, in logical units.
    std::vector<geom::Rect<int>> bands;
    // Read once for every band.
    std::optional<PageSettings> settings;
    int extents{0};
    // How many parts meet the region.
    std::size_t parts{0};
    // The places in the list of the parts that meet the region, in the
    // order a build of the whole page draws them: every band draws its
    // share in this order.
    std::vector<std::size_t> sequence;

    // What one band found among its parts before any band draws; each band
    // writes its own.
    struct Survey {
        std::size_t parts{0};
        bool changesState{false};
    };
    std::vector<Survey> surveys;

    // Takes what the bands found into the counts above; false where a part
    // changes the program's state while it draws, so that no band may draw.
    bool TakeSurveys();

    // Whether a part with the box also meets a band other than `band`: such
    // a part is drawn by several threads, one at a time, as drawing keeps
    // what the band resolved on the part for the while.
    [[nodiscard]] bool Shared(const geom::Rect<int>& box, std::size_t band) const
    {
        return (band > 0 && box.Intersects(bands[band - 1])) ||
               (band + 1 < bands.size() && box.Intersects(bands[band + 1]));
    }
};

} // namespace qs
