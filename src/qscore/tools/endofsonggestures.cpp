/*
 * Runs the dialog of an end mark and asks for a rebuilt page when the dialog reports a change.
 * Double click and Properties share one path, as the second calls the first.
 */
#include "qscore/tools/endofsonggestures.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/locksong.h"

namespace qs {

void EndOfSongGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                      DisplayObjectType part) const
{
    const IMusicObjectEdit& edit = EditOf(object);
    // A mark whose song is gone opens no dialog.
    if (!LockSong(edit.ObjectView().SongLink())) return;
    INotifier* notifier = edit.GetNotifier();
    auto* frame = context.Ports().GetFrameWindow();
    // An empty answer counts as no change. The notifier is tested last, so the dialog runs even
    // without one.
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
