#include "qscore/tools/keysiggestures.h"
#include "qscore/tools/gesturesteps.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/placement.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

// Unlike the other signs, a key signature moves while the player plays: the
// player works from the messages it built before the run and reads no key.
KeySigGestures::KeySigGestures()
    : SignGestures({.moveCaption = "Move Key Signature",
                    .drop = Drop::ToTickAndStave,
                    .movesWhilePlaying = true,
                    .editsWhilePlaying = false,
                    .afterEdit = PageUpdate::LayOut})
{}

void KeySigGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                          const CursorPos& cursor, DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const RenderInput* input = RenderInputOf(context);
    const auto y = dragfeedback::CursorStaveMiddleY(&context, cursor);
    if (!y || input == nullptr) return;
    dragfeedback::DrawDragOutline(dc, &context, placement::ExtentsOf(object, *input).Offset(cursor.pt.x, *y));
}

void KeySigGestures::EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                    DisplayObjectType part) const
{
    gesturesteps::OpenEditor(context, object, part);
}

} // namespace qs
