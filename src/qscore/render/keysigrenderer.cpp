#include "qscore/render/keysigrenderer.h"

#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/keysig.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

bool IsCancelling(const RenderInput& input)
{
    const auto* display = input.View().GetDisplayIni();
    return display != nullptr && display->cancelKeySignatures != 0;
}

// The key signature that this one cancels, when cancelling is on.
std::shared_ptr<KeySig> KeySigToCancel(const KeySig& keySig, const ISong& song, const RenderInput& input)
{
    return IsCancelling(input) ? keySig.KeySigBefore(song) : nullptr;
}

} // namespace

DisplayObjects KeySigRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    return markingparts::SinglePart(object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), DisplayObjectType::KeySig, __FILE__,
                                    __LINE__, input.PainterOf(*this));
}

void KeySigRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                          geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick tick) const
{
    const auto& keySig = static_cast<const KeySig&>(object);
    if (!LockSong(keySig.SongLink())) return;
    const bool ownPart = part && part->GetType() == DisplayObjectType::KeySig;
    const IQSContext* context = &input.Context();
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    for (const auto& glyph : GlyphsToDraw(keySig, input, point, tick, ownPart))
        win::DrawPageSymbol(dc, glyph.symbol, glyph.at);
}

std::expected<int, Error> KeySigRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                  OutputDeviceType device) const
{
    return signplacement::StaveMiddleY(input, device, object.GetTick(), object.GetStave());
}

geom::Rect<int> KeySigRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto& keySig = static_cast<const KeySig&>(object);
    const auto song = LockSong(keySig.SongLink());
    if (!song) return {};
    int count = keySig.GetNumberOfAccidentals();
    if (const auto previous = KeySigToCancel(keySig, *song, input)) count += previous->GetNumberOfAccidentals();
    const int gap = input.Geometry().GetLineGap();
    return {-(gap / 2), -4 * gap, -(gap / 2) + gap * (count + 1), 4 * gap};
}

std::vector<PlacedGlyph> KeySigRenderer::GlyphsToDraw(const KeySig& keySig, const RenderInput& input,
                                                      geom::Point<int> p, Tick drawingTick, bool cancelPrevious)
{
    const auto song = LockSong(keySig.SongLink());
    if (!song) return {};
    const ClefType clef = keySig.ClefForDrawing(*song, drawingTick);
    const int gap = input.Geometry().GetLineGap();
    std::vector<PlacedGlyph> glyphs;
    if (const auto previous = cancelPrevious ? KeySigToCancel(keySig, *song, input) : nullptr) {
        glyphs = KeySigGlyphs::Naturals(keySig.GetKeySigType(), previous->GetKeySigType(), clef, p, gap);
        p.x += gap * static_cast<int>(glyphs.size());
    }
    const auto accidentals = KeySigGlyphs::Accidentals(keySig.GetKeySigType(), clef, p, gap);
    glyphs.insert(glyphs.end(), accidentals.begin(), accidentals.end());
    return glyphs;
}

} // namespace qs
