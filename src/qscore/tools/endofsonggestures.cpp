#include "qscore/tools/endofsonggestures.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/locksong.h"

namespace qs {

void EndOfSongGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                      DisplayObjectType part) const
{
    if (!LockSong(object.SongLink())) return;
    INotifier* notifier = object.GetNotifier();
    auto* frame = context.Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false) && notifier != nullptr) {
        notifier->Notify(SignalType::RebuildPage);
    }
}

void EndOfSongGestures::EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                                       DisplayObjectType part) const
{
    LButtonDblClk(context, object, point, part);
}

} // namespace qs
