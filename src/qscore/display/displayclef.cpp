#include "qscore/display/displayclef.h"

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/markingplacement.h"

namespace qs {

void DisplayClef::Draw(platform::Dc& dc, geom::Point<int> point, Tick)
{
    const auto clef = std::dynamic_pointer_cast<Clef>(GetMusicObject());
    if (!clef) {
        QS_LOG(error) << "could not cast object to clef";
        return;
    }
    if (!clef->IsVisible()) return;
    clef->DrawAtScale(dc, point);
}

void DisplayClef::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

void DisplayClef::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const auto clef = std::dynamic_pointer_cast<Clef>(GetMusicObject());
    if (!clef || !cursor.coord.isValid) return;
    markingplacement::DrawDragOutline(dc, clef->GetContext(), clef->GetExtents().Offset(cursor.pt.x, cursor.pt.y));
}

void DisplayClef::FastDrag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part)
{
    Drag(dc, mode, cursor, part);
}

} // namespace qs
