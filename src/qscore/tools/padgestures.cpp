/*
 * Moves or stretches a custom space, depending on which of its handles is held. Start names the
 * undo step, Drag outlines the result without changing the object, and Finish writes the new tick
 * or the new width. Widths count in half line gaps, so pixels are converted with the page's
 * current line gap.
 */
#include "qscore/tools/padgestures.h"

#include <algorithm>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/ipadedit.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

namespace {

// The width the stretch handle gives when dragged from the button's point to
// the current one.
int StretchedSpace(const IPadEdit& pad, const CursorPos& cursor, int lineGap)
{
    // At least 1, so that a line gap of 0 or 1 cannot cause a division by zero.
    const int halfGap = std::max(1, lineGap / 2);
    // Integer division drops the remainder towards zero, so a pull shorter than half a gap changes
    // nothing. With a line gap of 10 and a space of 4, dragging 23 to the right gives 23 / 5 + 4 =
    // 8.
    return (cursor.pt.x - cursor.mouseDownPt.x) / halfGap + pad.GetPadSpace();
}

} // namespace

void PadGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType part) const
{
    EditOf(object).StartOperation(part == DisplayObjectType::Pad ? "Move Pad Space" : "Stretch Pad Space");
}

void PadGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                       const CursorPos& cursor, DisplayObjectType part) const
{
    const auto* pad = dynamic_cast<const IPadEdit*>(&object);
    if (!pad || !cursor.coord.isValid) return;
    const Layout* layout = LayoutOf(context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(cursor.coord.tick) : nullptr;
    if (!ruler) return;
    const int gap = context.PageGeometry().GetLineGap();
    const int y = ruler->GetTopY() + gap;
    if (part == DisplayObjectType::PadEnd) {
        // The edge at the space's own tick stays put while the other follows the mouse; min and
        // max keep the outline's left before its right when the mouse crosses that edge.
        const auto x = layout->GetXPosForTick(object.GetTick(), RuleMarkType::AtTick);
        if (!x) {
            QS_LOG(error) << x.error().text;
            return;
        }
        dragfeedback::DrawDragOutline(dc, &context,
                                      {std::min(*x, cursor.pt.x), y - gap, std::max(*x, cursor.pt.x), y + gap});
        return;
    }
    const auto x = ruler->GetXPos(cursor.coord.tick, RuleMarkType::AtTick);
    if (!x) return;
    // A move keeps the width: a space of 4 at a line gap of 10 is outlined 20 wide from the new
    // tick.
    dragfeedback::DrawDragOutline(dc, &context, {*x, y - gap, *x + pad->GetPadSpace() * (gap / 2), y + gap});
}

void PadGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                         NotePitch, const std::shared_ptr<IDisplayable>& part) const
{
    auto* pad = KindEditOf<IPadEdit>(object);
    IMusicObjectEdit& edit = EditOf(object);
    if (!pad || edit.IsPlayerPlaying() || !cursor.coord.isValid) return;
    // A drop that names no part counts as a move.
    if (!part || part->GetType() == DisplayObjectType::Pad) {
        // The undo object is built while the space still has its old tick.
        edit.BuildUndoObject();
        edit.SetTick(cursor.coord.tick);
        return;
    }
    // Stretch gets the whole new width, not the change, so the pad's present width must still be
    // untouched here.
    pad->Stretch(StretchedSpace(*pad, cursor, context.PageGeometry().GetLineGap()));
}

} // namespace qs
