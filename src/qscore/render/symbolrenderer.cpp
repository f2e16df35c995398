/*
 * Turns a user symbol into one clickable part and paints it as text. Both the box and the painting
 * look the definition up by name and build the font with SymbolFont from the line gap, so the
 * measured text and the drawn text agree. CreateParts joins the place on the page with the box,
 * and Draw later gets a point to which it adds the symbol's offsets. A change to an offset or to
 * the font has to be made for both paths.
 */
#include "qscore/render/symbolrenderer.h"

#include <cmath>
#include <string>

#include "common/logger.h"
#include "common/trace.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/isymbolview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/hitparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kVariablePitch = 2;

} // namespace

DisplayObjects SymbolRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    // The type is tested before the extents are asked for, because GetExtents casts to a reference
    // and would throw std::bad_cast for another kind of object.
    if (dynamic_cast<const ISymbolView*>(object.get()) == nullptr) return {};
    const auto x = placement::XPosOf(*object, input);
    const auto y = placement::PosOf(*object, input, device);
    if (!x || !y) {
        debug::Trace(__FILE__, "CreateDisplayObjects",
                     std::string(x ? "" : "x is not valid ") + (y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const geom::Rect<int> extents = placement::ExtentsOf(*object, input);
    // GetExtents answers four zeros for a name without a definition. A box with neither width nor
    // height therefore makes no part, so there is nothing to paint or hit.
    if (extents.left == extents.right && extents.top == extents.bottom) return {};
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(object->GetTick()) : nullptr;
    // The extents are relative to the symbol's place and are moved onto the page here. The ruler
    // stays null when there is no layout.
    return {DisplayObjectFactory::Create({*x, *y}, extents.Offset(*x, *y), object, DisplayObjectType::Symbol, ruler, -1,
                                         input.PainterOf(*this))};
}

void SymbolRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                          geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto* symbol = dynamic_cast<const ISymbolView*>(&object);
    if (!symbol || !LockSong(object.SongLink())) return;
    const auto definition = FindDefinition(*symbol, input);
    if (!definition) return;
    const int gap = input.Geometry().GetLineGap();
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(SymbolFont(*definition, gap));
    scope.SetTextAlign(platform::textalign::Baseline | platform::textalign::Center);
    // The point is the middle of the text's baseline. The added gap on both axes matches the one
    // in GetExtents.
    win::DrawText(dc, {point.x + object.GetXAdjust() + definition->xOffset + gap, point.y + definition->yOffset + gap},
                  definition->string);
}

std::vector<RuleMarkType> SymbolRenderer::HitParts() const { return hitparts::NotePlaces(); }

std::expected<int, Error> SymbolRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), RuleMarkType::AfterSigns);
}

geom::Rect<int> SymbolRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto& symbol = dynamic_cast<const ISymbolView&>(object);
    const auto definition = FindDefinition(symbol, input);
    if (!definition) {
        QS_LOG(error) << "unable to find symbol named " << symbol.GetSymbolName() << ".";
        return {0, 0, 0, 0};
    }
    const int gap = input.Geometry().GetLineGap();
    const auto measured = devicemeasure::MeasureText(input, SymbolFont(*definition, gap), definition->string);
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    // Keeps the box around what Draw paints. With no offsets or adjustment, a gap of 8 and text 20
    // wide and 16 high, left is -10, top -8, right 26 and bottom 24. The middle is x 8, where Draw
    // centres the text, and the baseline at y 8 lies one text height below the top.
    const int left = object.GetXAdjust() + definition->xOffset - w / 2;
    const int top = definition->yOffset + gap - h;
    return {left, top, left + w + 2 * gap, top + h + 2 * gap};
}

std::shared_ptr<SymbolDefinition> SymbolRenderer::FindDefinition(const ISymbolView& symbol, const RenderInput& input)
{
    return SymbolDefinitionUtils::FindByName(input.Context().SupportLists().GetSymbols(), symbol.GetSymbolName());
}

LogFont SymbolRenderer::SymbolFont(const SymbolDefinition& definition, int lineGap)
{
    LogFont font;
    // The height grows with the line gap and is rounded, not cut: a gap of 8 and a point size of
    // 20 give 37.6, so 38.
    font.height = static_cast<int>(std::lround(lineGap * definition.pointSize * 127.0 / 540.0));
    font.charSet = kDefaultCharset;
    font.quality = kProofQuality;
    font.pitchAndFamily = kVariablePitch;
    font.SetFaceName(definition.font);
    return font;
}

bool SymbolRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
