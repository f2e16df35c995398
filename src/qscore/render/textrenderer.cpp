#include "qscore/render/textrenderer.h"

#include "platform/dctypes.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/markings/text.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

unsigned AlignmentFlags(int alignment)
{
    using namespace platform::textalign;
    switch (alignment) {
    case 0:
        return Baseline | Left;
    case 1:
        return Baseline | Center;
    default:
        return Baseline | Right;
    }
}

} // namespace

DisplayObjects TextRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                         OutputDeviceType) const
{
    const auto& text = static_cast<const Text&>(*object);
    if (!text.IsOnPage(input.View().GetCurrentPage())) return {};
    const geom::Point<int> where = text.GetWhere();
    if (where.x < 0 || where.y < 0) return {};
    return {DisplayObjectFactory::Create(where, placement::ExtentsOf(text, input).Offset(where.x, where.y), object,
                                         DisplayObjectType::Text, nullptr, -1, input.PainterOf(*this))};
}

void TextRenderer::Draw(MusicObjectImpl& object, const RenderInput&, platform::Dc& dc, geom::Point<int> point,
                        const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto& text = static_cast<const Text&>(object);
    if (!LockSong(text.SongLink())) return;
    if (text.GetText().empty()) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(text.PageFont());
    scope.SetBkMode(platform::BkMode::Transparent);
    scope.SetTextAlign(AlignmentFlags(text.GetAlignment()));
    win::DrawText(dc, {point.x + text.GetXAdjust(), point.y}, text.ExpandText(text.GetText()));
}

} // namespace qs
