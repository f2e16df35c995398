/*
 * Draws a dragged sign at the spot Dragger works out for its drop, not simply under the mouse.
 * Painting and reporting the image's position both hand Dragger the same song link, cursor and
 * group, so the two must be changed together.
 */
#include "qscore/tools/ornamentgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/tools/dragger.h"

namespace qs {

OrnamentGestures::OrnamentGestures() : SignGestures({.moveCaption = "Move Ornament"}) {}

void OrnamentGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                            const CursorPos& cursor, DisplayObjectType) const
{
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    const RenderInput* input = RenderInputOf(context);
    // Dragger chooses the point and passes it in. With no renderer for the kind or no render
    // input, the callback paints nothing.
    const auto paint = [&](platform::Dc& on, geom::Point<int> at) {
        if (renderer != nullptr && input != nullptr) renderer->Draw(object, *input, on, at, nullptr, -1);
    };
    Dragger::DragWithPitch(dc, &context, object.SongLink(), cursor, object.GetGroup(), paint);
}

geom::Point<int> OrnamentGestures::DragImageAt(IQSContext& context, const IMusicObjectView& object,
                                               const CursorPos& cursor) const
{
    // Where Dragger has no landing point to give, the snapped cursor point stands in.
    return Dragger::ImageAt(&context, object.SongLink(), cursor, object.GetGroup()).value_or(cursor.pt);
}

} // namespace qs
