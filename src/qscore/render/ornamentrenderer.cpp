#include "qscore/render/ornamentrenderer.h"

#include "common/logger.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/glyphmeasure.h"
#include "qscore/markings/ornament.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects OrnamentRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const
{
    auto x = placement::XPosOf(*object, input);
    if (x) *x += object->GetXAdjust();
    const auto y = placement::PosOf(*object, input, device);
    if (y) QS_LOG(info) << "y " << *y;
    return markingparts::SinglePart(*object, input, x, y, DisplayObjectType::Ornament, "qscore/ornament", __LINE__,
                                    input.PainterOf(*this));
}

void OrnamentRenderer::Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                            const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto& ornament = static_cast<const Ornament&>(object);
    if (!LockSong(ornament.SongLink())) return;
    IQSContext* context = &input.Context();
    const auto symbol = static_cast<SymbolIndex>(ornament.GetCharacterCode());
    const GlyphMetrics glyph = MeasureGlyph(dc, context, symbol);
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    win::DrawPageSymbol(dc, symbol, {point.x + glyph.offset.cx, point.y + glyph.offset.cy});
}

std::vector<RuleMarkType> OrnamentRenderer::HitParts() const
{
    using enum RuleMarkType;
    return {AfterSigns, Division, Triplet, Pad};
}

} // namespace qs
