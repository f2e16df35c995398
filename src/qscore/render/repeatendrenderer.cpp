#include "qscore/render/repeatendrenderer.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"

namespace qs {

DisplayObjects RepeatEndRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(input.Context());
    if (tick <= 0 || layout == nullptr || !LockSong(object->SongLink()))
        return JumpRenderer::CreateParts(object, input, device);
    if (const auto before = layout->GetRulerForTick(tick - 1); before && before->GetEndTick() == tick) {
        auto x = before->GetXPos(tick, RuleMarkType::Bar);
        const int closing = x ? *x : before->GetRightXPos();
        return BarParts(object, input, device, *before, closing, (3 * input.Geometry().GetLineGap()) / 2, tick - 1);
    }
    // The line before is on the page before, which draws the mark.
    if (const auto line = layout->GetRulerForTick(tick); line && line->GetStartTick() == tick) return {};
    return JumpRenderer::CreateParts(object, input, device);
}

// The dots, a thin bar and the thick bar at the mark.
void RepeatEndRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                             geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (!LockSong(object.SongLink()) || !part) return;
    const int gap = input.Geometry().GetLineGap();
    const int thin = point.x - gap / 2;
    DrawBar(input, dc, *part, point.x, gap / 2);
    DrawBar(input, dc, *part, thin, gap / 8);
    DrawRepeatDots(input, dc, thin - gap / 2, point.y);
}

} // namespace qs
