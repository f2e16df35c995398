#include "qscore/tools/editonrightclick.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/istaveview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"

namespace qs {

void EditOnRightClick(IQSContext& context, const std::shared_ptr<IPartOwner>& owner, DisplayObjectType part,
                      geom::Point<int> point)
{
    const auto object = ScoreObjectOf(owner);
    if (!object) return;
    auto* frame = context.Ports().GetFrameWindow();
    // One of several selected objects stands for the whole selection. The
    // command is posted, so that its dialog opens after the click is over.
    if (const auto song = SongOf(context); song && owner->IsSelected() && song->GetSelectList().GetCount() > 1) {
        if (frame != nullptr) frame->PostCommand(kEditSelectedCommand);
        return;
    }
    // A stave's and a lyric's dialogs open on a double click; a right click on
    // one alone edits nothing.
    if (AsStave(owner) || AsLyric(*owner) != nullptr) return;
    const auto edited = frame != nullptr ? frame->Edit(*object, part) : std::nullopt;
    if (!edited) GestureTable::Get().For(EditOf(*object).ObjectView()).EditProperties(context, *object, point, part);
}

} // namespace qs
