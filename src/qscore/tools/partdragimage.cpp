/*
 * Draws one step of a part's drag image, by the part's own drawing or through the gesture table.
 */
#include "qscore/tools/partdragimage.h"

#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"

namespace qs {

void DragPartImage(IQSContext& context, platform::Dc& dc, IDisplayable& part, const CursorPos& cursor,
                   DisplayObjectType type)
{
    // A part without a drawable shows nothing, not even through its kind's gesture.
    IDrawable* drawable = part.Drawable();
    if (drawable == nullptr) return;
    if (drawable->HasOwnDragImage()) {
        drawable->Drag(dc, static_cast<DragMode>(0), cursor, type);
        return;
    }
    // Checked only after the part's own image, which therefore also follows the mouse where there
    // is no score position.
    if (!cursor.coord.isValid) return;
    const auto object = std::dynamic_pointer_cast<IMusicObjectView>(part.GetMusicObject());
    if (object) GestureTable::Get().For(*object).Drag(context, *object, dc, static_cast<DragMode>(0), cursor, type);
}

} // namespace qs
