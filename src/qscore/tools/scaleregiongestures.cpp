#include "qscore/tools/scaleregiongestures.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/tools/gesturesteps.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/songmarkplacement.h"
#include "qswindows/drawprimitives.h"

namespace qs {

void ScaleRegionGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Custom Space");
}

void ScaleRegionGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                               DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const IQSContext* context = object.GetContext();
    const auto span = songmarkplacement::StavesSpan(context, cursor.coord.tick);
    if (!span) return;
    const int x = cursor.pt.x;
    win::DrawXorDottedLine(dc, {x, span->top, x, span->bottom}, context->ViewSettings().GetHighlightColour());
}

void ScaleRegionGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch,
                                 const std::shared_ptr<IDisplayable>&) const
{
    if (object.IsPlayerPlaying() || !cursor.coord.isValid) return;
    object.SetTick(cursor.coord.tick);
    if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

void ScaleRegionGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

void ScaleRegionGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
