#include "qscore/tools/endofsonggestures.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/markings/markingedits.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/locksong.h"

namespace qs {

void EndOfSongGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    if (!LockSong(object.SongLink())) return;
    IQSContext* context = object.GetContext();
    auto* frame = context->Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false)) markingedits::RebuildPage(context);
}

void EndOfSongGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
