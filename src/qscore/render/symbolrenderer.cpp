#include "qscore/render/symbolrenderer.h"

#include <string>

#include "common/trace.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/symbol.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

DisplayObjects SymbolRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    const auto* symbol = dynamic_cast<const Symbol*>(object.get());
    if (!symbol) return {};
    const auto x = placement::XPosOf(*symbol, input);
    const auto y = placement::PosOf(*symbol, input, device);
    if (!x || !y) {
        debug::Trace(__FILE__, "CreateDisplayObjects",
                     std::string(x ? "" : "x is not valid ") + (y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const geom::Rect<int> extents = placement::ExtentsOf(*symbol, input);
    if (extents.left == extents.right && extents.top == extents.bottom) return {};
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(symbol->GetTick()) : nullptr;
    return {DisplayObjectFactory::Create({*x, *y}, extents.Offset(*x, *y), object, DisplayObjectType::Symbol, ruler, -1,
                                         input.PainterOf(*this))};
}

void SymbolRenderer::Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                          const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto* symbol = dynamic_cast<const Symbol*>(&object);
    if (!symbol || !LockSong(symbol->SongLink())) return;
    const auto definition = symbol->FindDefinition();
    if (!definition) return;
    const int gap = input.Geometry().GetLineGap();
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(Symbol::SymbolFont(*definition, gap));
    scope.SetTextAlign(platform::textalign::Baseline | platform::textalign::Center);
    win::DrawText(dc, {point.x + symbol->GetXAdjust() + definition->xOffset + gap, point.y + definition->yOffset + gap},
                  definition->string);
}

std::vector<RuleMarkType> SymbolRenderer::HitParts() const
{
    using enum RuleMarkType;
    return {AfterSigns, Division, Triplet, Pad};
}

} // namespace qs
