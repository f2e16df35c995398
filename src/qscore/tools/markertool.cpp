/*
 * Treats both mouse buttons alike: the right press runs the left one's handler, and both return
 * true even with no note image to hide.
 */
#include "qscore/tools/markertool.h"

#include "qscore/context/musictooltype.h"

namespace qs {

int MarkerTool::GetToolType() const { return static_cast<int>(MusicToolType::Marker); }

bool MarkerTool::LButtonDown(platform::Dc& dc, geom::Point<int> /*point*/, unsigned /*keys*/)
{
    if (IsDragObjectNote()) HideUserCursor(dc);
    return true;
}

bool MarkerTool::RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    return LButtonDown(dc, point, keys);
}

} // namespace qs
