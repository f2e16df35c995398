/*
 * Lays out and paints a key signature as a row of glyphs: naturals that cancel the key before it,
 * if wanted, and then its own accidentals. GlyphsToDraw decides which glyphs there are and where,
 * and Draw paints what it returns. GetExtents does not use that list but counts the signs of both
 * keys, so a change to what is cancelled has to be made in both. Both get the earlier key through
 * KeySigToCancel, which keeps the display setting in one place.
 */
#include "qscore/render/keysigrenderer.h"

#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/objects/imusicobjectview.h"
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
    // Without display settings, cancelling counts as off.
    return display != nullptr && display->cancelKeySignatures != 0;
}

// The render table hands this renderer key signatures only.
const IKeySigView& KeySigOf(const IMusicObjectView& object) { return dynamic_cast<const IKeySigView&>(object); }

// The key signature that this one cancels, when cancelling is on.
std::shared_ptr<const IKeySigView> KeySigToCancel(const IKeySigView& keySig, const ISong& song,
                                                  const RenderInput& input)
{
    // Null stands both for cancelling being off and for there being no earlier key, so callers
    // need a single test.
    return IsCancelling(input) ? keySig.KeySigBefore(song) : nullptr;
}

int AccidentalCount(const IKeySigView& keySig) { return KeySigGlyphs::AccidentalCount(keySig.GetKeySig().type); }

} // namespace

// The x and y are handed to SinglePart as they come, failed or not; nothing is checked here.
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
    if (!LockSong(object.SongLink())) return;
    // Naturals belong to the key signature's own part. A null part, or one of another type such as
    // a line's that repeats the key, gets the accidentals alone.
    const bool ownPart = part && part->GetType() == DisplayObjectType::KeySig;
    const IQSContext* context = &input.Context();
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    for (const auto& glyph : GlyphsToDraw(object, input, point, tick, ownPart))
        win::DrawPageSymbol(dc, glyph.symbol, glyph.at);
}

// Takes no account of pitch, unlike the base rule: the glyphs are laid out from the middle line
// according to the clef.
std::expected<int, Error> KeySigRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                  OutputDeviceType device) const
{
    return signplacement::StaveMiddleY(input, device, object.GetTick(), object.GetStave());
}

geom::Rect<int> KeySigRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto song = LockSong(object.SongLink());
    if (!song) return {};
    const auto& keySig = KeySigOf(object);
    int count = AccidentalCount(keySig);
    // The earlier key's accidentals widen the box because the naturals are painted to the left of
    // the new ones.
    if (const auto previous = KeySigToCancel(keySig, *song, input)) count += AccidentalCount(*previous);
    const int gap = input.Geometry().GetLineGap();
    // With a gap of 8 and five signs the box runs from -4 to 44, six gaps wide, and from -32 to 32
    // down. The extra gap in count + 1 keeps the width above zero for a key without signs.
    return {-(gap / 2), -4 * gap, -(gap / 2) + gap * (count + 1), 4 * gap};
}

std::vector<PlacedGlyph> KeySigRenderer::GlyphsToDraw(const IMusicObjectView& object, const RenderInput& input,
                                                      geom::Point<int> p, Tick drawingTick, bool cancelPrevious)
{
    const auto song = LockSong(object.SongLink());
    if (!song) return {};
    const auto& keySig = KeySigOf(object);
    const KeySigType type = keySig.GetKeySig().type;
    const ClefType clef = keySig.ClefForDrawing(*song, drawingTick);
    const int gap = input.Geometry().GetLineGap();
    std::vector<PlacedGlyph> glyphs;
    // With cancelPrevious false the earlier key is not even looked up, whatever the display
    // setting says.
    if (const auto previous = cancelPrevious ? KeySigToCancel(keySig, *song, input) : nullptr) {
        glyphs = KeySigGlyphs::Naturals(type, previous->GetKeySig().type, clef, p, gap);
        // Moves the start of the accidentals past the naturals, one gap for each: three naturals
        // with a gap of 8 shift it by 24. The point was passed by value, so the caller's stays
        // put.
        p.x += gap * static_cast<int>(glyphs.size());
    }
    const auto accidentals = KeySigGlyphs::Accidentals(type, clef, p, gap);
    glyphs.insert(glyphs.end(), accidentals.begin(), accidentals.end());
    return glyphs;
}

// A hidden key signature, or a part without an owner, does not answer on its box.
bool KeySigRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
