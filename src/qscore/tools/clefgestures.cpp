#include "qscore/tools/clefgestures.h"

#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/markingedits.h"

namespace qs {

void ClefGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Clef");
}

void ClefGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch,
                          const std::shared_ptr<IDisplayable>&) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing || !cursor.coord.isValid) return;
    const auto stave = cursor.coord.stave.lock();
    if (!stave) return;
    const Tick tick = cursor.coord.tick;
    if (!static_cast<const Clef&>(object).MayMoveTo(tick, stave)) return;
    object.BuildUndoObject();
    object.SetTick(tick);
    object.SetStave(stave);
    markingedits::RebuildPage(object.GetContext());
}

void ClefGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    IQSContext* context = object.GetContext();
    auto* frame = context->Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false)) markingedits::RebuildPage(context);
}

void ClefGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
