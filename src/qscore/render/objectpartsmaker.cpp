#include "qscore/render/objectpartsmaker.h"

#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/partdraworder.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/stavesonpage.h"
#include "qscore/song/icurrentsong.h"

namespace qs {

std::vector<std::shared_ptr<IDisplayable>> ObjectPartsMaker::MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                                       OutputDeviceType device) const
{
    const auto scoreObject = std::dynamic_pointer_cast<IMusicObjectView>(object);
    // An object made again on the shown page (an edit, an undo, a recorded
    // note) shows only where the page builder would have put it.
    if (scoreObject && !StavesOnPage(m_input.GetLayout(), device).Shows(*scoreObject)) return {};
    return PartsOf(scoreObject, m_input, device);
}

DrawOrder ObjectPartsMaker::DrawOrderOf(const IDisplayable& part) const
{
    const auto song = SongOf(m_input.Context());
    return song ? PartDrawOrder(*song, part) : DrawOrder{};
}

} // namespace qs
