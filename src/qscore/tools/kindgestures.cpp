#include "qscore/tools/kindgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/placing.h"

namespace qs {

void KindGestures::Start(MusicObjectImpl&, const geom::Point<int>&, DisplayObjectType) const {}

void KindGestures::Drag(MusicObjectImpl& object, platform::Dc&, DragMode, const CursorPos& cursor,
                        DisplayObjectType) const
{
    auto* page = object.GetContext()->Ports().GetPageWindow();
    if (page == nullptr) return;
    page->DrawHorizontalGuide(cursor.dragPt.y);
    page->DrawVerticalGuide(cursor.dragPt.x);
}

void KindGestures::Finish(MusicObjectImpl&, OutputDeviceType, const CursorPos&, NotePitch,
                          const std::shared_ptr<IDisplayable>&) const
{}

geom::Point<int> KindGestures::DragImageAt(const MusicObjectImpl&, const CursorPos& cursor) const { return cursor.pt; }

void KindGestures::LButtonDown(MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::LButtonDblClk(MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::RButtonDblClk(MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::EditProperties(MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const {}

void KindGestures::Place(MusicObjectImpl& copy, geom::Point<int>, const ScoreCoord& place) const
{
    placing::AddAt(copy, place.stave.lock(), place.tick, place.pitch);
}

} // namespace qs
