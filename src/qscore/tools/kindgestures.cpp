/*
 * Supplies the fallback for the mouse gestures of a score object: presses, drop, double clicks and
 * property editing have empty bodies, so a kind overrides just those it answers.
 */
#include "qscore/tools/kindgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/tools/placing.h"

namespace qs {

void KindGestures::Start(IQSContext&, MusicObjectImpl&, const geom::Point<int>&, DisplayObjectType) const {}

void KindGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc&, DragMode, const CursorPos& cursor,
                        DisplayObjectType) const
{
    auto* page = context.Ports().GetPageWindow();
    // Without a page window there is nothing to draw on, so the drag step ends here.
    if (page == nullptr) return;
    // The guides cross at dragPt, while DragImageAt answers with pt, so the two can stand apart.
    page->DrawHorizontalGuide(cursor.dragPt.y);
    page->DrawVerticalGuide(cursor.dragPt.x);
}

void KindGestures::Finish(IQSContext&, MusicObjectImpl&, OutputDeviceType, const CursorPos&, NotePitch,
                          const std::shared_ptr<IDisplayable>&) const
{}

geom::Point<int> KindGestures::DragImageAt(IQSContext&, const IMusicObjectView&, const CursorPos& cursor) const
{
    return cursor.pt;
}

void KindGestures::LButtonDown(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::LButtonDblClk(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::RButtonDblClk(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::EditProperties(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

bool KindGestures::Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int>, const ClickPlacement& place,
                         const std::shared_ptr<Track>& track) const
{
    // The point itself goes unused, as the place was already read from it. AddCopyAt ends its own
    // step, hence the false.
    placing::AddCopyAt(context, original, place, track);
    return false;
}

} // namespace qs
