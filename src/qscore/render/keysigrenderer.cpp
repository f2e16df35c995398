#include "qscore/render/keysigrenderer.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/keysig.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects KeySigRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    return markingparts::SinglePart(*object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), DisplayObjectType::KeySig, __FILE__,
                                    __LINE__, input.PainterOf(*this));
}

void KeySigRenderer::Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                          const std::shared_ptr<IDisplayable>& part, Tick tick) const
{
    const auto& keySig = static_cast<const KeySig&>(object);
    if (!LockSong(keySig.SongLink())) return;
    const bool ownPart = part && part->GetType() == DisplayObjectType::KeySig;
    const IQSContext* context = &input.Context();
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    for (const auto& glyph : keySig.GlyphsToDraw(point, tick, ownPart)) win::DrawPageSymbol(dc, glyph.symbol, glyph.at);
}

} // namespace qs
