/*
 * Places, measures and draws signs that are a single glyph named by the ornament's character code.
 * Placement finds the x and y of one part, and that part carries this renderer as its painter, so
 * drawing later starts from the point fixed then. Drawing and extents both add the glyph's own
 * offset to the anchor, which keeps the box around the visible sign; a change to one needs the
 * same change in the other.
 */
#include "qscore/render/ornamentrenderer.h"

#include <cmath>

#include "common/logger.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/hitparts.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/restplacement.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"
#include "qswindows/symboldrawing.h"

namespace qs {

DisplayObjects OrnamentRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const
{
    auto x = placement::XPosOf(*object, input);
    // The position may hold an error instead of a number. The adjustment is added only to a
    // number, and an error goes on to SinglePart as it is.
    if (x) *x += object->GetXAdjust();
    const auto y = placement::PosOf(*object, input, device);
    if (y) QS_LOG(info) << "y " << *y;
    return markingparts::SinglePart(object, input, x, y, DisplayObjectType::Ornament, "qscore/ornament", __LINE__,
                                    input.PainterOf(*this));
}

std::expected<int, Error> OrnamentRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto x = signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
    const IOrnamentView* ornament = AsOrnament(object);
    // A failed lookup is returned with its error, and a sign that is not a rest keeps the tick's
    // own x. Past this line x holds a value and may be dereferenced.
    if (!x || ornament == nullptr || !ornament->IsRest()) return x;
    return restplacement::ClearOfNextHead(object, static_cast<SymbolIndex>(ornament->GetCharacterCode()), input, *x);
}

void OrnamentRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                            geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    const IOrnamentView* ornament = AsOrnament(object);
    // Nothing is drawn for an object that is no ornament or whose song can no longer be locked.
    if (ornament == nullptr || !LockSong(object.SongLink())) return;
    IQSContext* context = &input.Context();
    const auto symbol = static_cast<SymbolIndex>(ornament->GetCharacterCode());
    const int gap = context->PageGeometry().GetLineGap();
    const win::GlyphMetrics glyph = win::MeasureGlyph(dc, PageFonts::MusicFor(&input.Services(), gap), symbol);
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    // The offset moves the glyph from the anchor: a point of (100, 50) with an offset of (3, -8)
    // draws at (103, 42).
    win::DrawPageSymbol(dc, symbol, {point.x + glyph.offset.cx, point.y + glyph.offset.cy});
}

bool OrnamentRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

std::vector<RuleMarkType> OrnamentRenderer::HitParts() const { return hitparts::NotePlaces(); }

geom::Rect<int> OrnamentRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const int gap = input.Geometry().GetLineGap();
    const int half = static_cast<int>(std::lround(gap * 0.5));
    const IOrnamentView* ornament = AsOrnament(object);
    if (ornament == nullptr) return {};
    const auto symbol = static_cast<SymbolIndex>(ornament->GetCharacterCode());
    const win::GlyphMetrics glyph = devicemeasure::MeasureGlyph(input, symbol);
    const int ox = glyph.offset.cx;
    const int oy = glyph.offset.cy;
    // Relative to the anchor, not the page. With a gap of 10, half is 5; an offset of (2, -6) and
    // a glyph 12 wide give left -3, top -56, right 19 and bottom 4.
    return {ox - half, oy - 2 * half - 4 * gap, ox + glyph.size.cx + half, oy + gap};
}

} // namespace qs
