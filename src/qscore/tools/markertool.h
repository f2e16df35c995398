#pragma once

#include "qscore/tools/notetool.h"

namespace qs {

// Shows the prepared object under the mouse like the note tool (tool number
// 3), but a button press places nothing: it only takes a note's image away.
class MarkerTool : public NoteTool {
public:
    using NoteTool::NoteTool;

    [[nodiscard]] int GetToolType() const override;
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
};

} // namespace qs
