/*
 * Moves a text by the distance the mouse has travelled instead of snapping it to a score position.
 * Drag draws the box at the shifted place without changing the text, so each distance is added to
 * the place the text had at the press. Finish then stores the new place, limited to the paper, and
 * refreshes the page.
 */
#include "qscore/tools/textgestures.h"

#include <algorithm>

#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/itextedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/placement.h"
#include "qscore/tools/dragfeedback.h"
#include "qscore/tools/placing.h"

namespace qs {

TextGestures::TextGestures() : SignGestures({.moveCaption = "Move Text", .afterEdit = PageUpdate::Refresh}) {}

void TextGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                        const CursorPos& cursor, DisplayObjectType) const
{
    const auto* text = dynamic_cast<const ITextView*>(&object);
    if (text == nullptr) return;
    const geom::Point<int> where = text->GetWhere();
    // Adding the distance keeps the text from jumping to the cursor: one at x 100, pressed at 120
    // and dragged to 150, is shown at 130.
    const geom::Point<int> at{where.x + cursor.dragPt.x - cursor.mouseDownPt.x,
                              where.y + cursor.dragPt.y - cursor.mouseDownPt.y};
    const RenderInput* input = RenderInputOf(context);
    if (input == nullptr) return;
    dragfeedback::DrawDragOutline(dc, &context, placement::TextBoxOf(object, *input).Offset(at.x, at.y));
}

void TextGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch, const std::shared_ptr<IDisplayable>&) const
{
    auto* text = KindEditOf<ITextEdit>(object);
    if (text == nullptr || context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    const IPageSize* page = context.PageGeometry().GetPageSize();
    const geom::Size<int> paper = page != nullptr ? page->GetPaperSize() : geom::Size<int>{0, 0};
    // The inner max keeps the upper limit from falling below 0, since std::clamp needs its limits
    // in order. On a width of 2000, 2100 becomes 2000 and -15 becomes 0.
    const auto keepOnPaper = [](int value, int size) { return std::clamp(value, 0, std::max(size, 0)); };
    const geom::Point<int> where = text->GetWhere();
    const geom::Point<int> moved{keepOnPaper(where.x + cursor.pt.x - cursor.mouseDownPt.x, paper.cx),
                                 keepOnPaper(where.y + cursor.pt.y - cursor.mouseDownPt.y, paper.cy)};
    text->SetPlacement(moved);
    EditOf(object).NotifyRefresh();
}

bool TextGestures::Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int>, const ClickPlacement& place,
                         const std::shared_ptr<Track>& track) const
{
    // The text is filed only if a copy could be made, but the result is true either way.
    if (const auto copy = placing::UnfiledCopy(original, place, track)) placing::AddText(context, *copy);
    return true;
}

} // namespace qs
