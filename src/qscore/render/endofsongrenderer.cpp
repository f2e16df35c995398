#include "qscore/render/endofsongrenderer.h"

#include "common/logger.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"

namespace qs {

DisplayObjects EndOfSongRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    if (!LockSong(object->SongLink())) return {};
    const IQSContext* context = &input.Context();
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(*context);
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick - 1) : nullptr;
    if (!line) {
        QS_LOG(error) << "failed GetRulerFromTick(GetTick() - 1)";
        return {};
    }
    // A mark one tick short of the line's end is drawn on the line's closing
    // bar; the page's layout files it there before its parts are made.
    const Tick drawnAt = line->GetEndTick() == tick + 1 ? line->GetEndTick() : tick;
    auto x = line->GetXPos(drawnAt, RuleMarkType::Bar);
    if (!x) x = line->GetXPos(drawnAt, RuleMarkType::AtTick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    return BarParts(object, input, device, *line, *x, context->PageGeometry().GetLineGap(), drawnAt);
}

// A thin bar to the left of a thick one; the flags do not change the drawing.
void EndOfSongRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                             geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (!LockSong(object.SongLink()) || !part) return;
    const int gap = input.Geometry().GetLineGap();
    DrawBar(input, dc, *part, point.x, gap / 2);
    DrawBar(input, dc, *part, point.x + gap / (-2), gap / 8);
}

} // namespace qs
