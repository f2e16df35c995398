/*
 * Puts a key signature on the page and shows it being dragged. CreateDisplayObjects joins the x
 * position and the y of the stave's middle line into a single part, Draw paints the glyphs that
 * GlyphsToDraw chooses, and Drag paints an outline without changing the key.
 */
#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

std::expected<int, Error> KeySig::FindPos(OutputDeviceType device) const
{
    return markingplacement::StaveMiddleY(m_context, device, m_tick, GetStave());
}

std::vector<std::shared_ptr<IDisplayable>> KeySig::CreateDisplayObjects(OutputDeviceType device)
{
    return markingplacement::SinglePart(*this, FindXPos(), FindPos(device), DisplayObjectType::KeySig, __FILE__,
                                        __LINE__);
}

void KeySig::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                  Tick tick)
{
    if (!LockSong()) return;
    // This is false too when no display object is given.
    const bool ownPart = displayObject && displayObject->GetType() == DisplayObjectType::KeySig;
    // Held in a named variable so that it lives until the last glyph is painted.
    const auto scope = markingdrawing::SignScope(dc, m_context, LineGap());
    for (const auto& glyph : GlyphsToDraw(point, tick, ownPart)) win::DrawPageSymbol(dc, glyph.symbol, glyph.at);
}

void KeySig::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    if (!cursor.coord.isValid) return;
    // The outline snaps to a stave's middle line vertically, while its x follows the mouse.
    const auto y = markingplacement::CursorStaveMiddleY(m_context, cursor);
    if (!y) return;
    markingplacement::DrawDragOutline(dc, m_context, GetExtents().Offset(cursor.pt.x, *y));
}

void KeySig::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

} // namespace qs
