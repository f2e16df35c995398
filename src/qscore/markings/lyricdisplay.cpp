/*
 * Handles the mouse and the painting of a lyric. A double click opens the editor, a drag paints an
 * outline, and the drop works out tick, pitch and stave from the cursor before it changes the
 * object. Measuring and painting both take their font from GetDrawingFont and their alignment from
 * the same field, so the outline and extents match the painted text. Boxes are relative to the
 * lyric's anchor point, not to the page.
 */
#include <fmt/format.h>

#include "common/logger.h"
#include "platform/dctypes.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

constexpr int kCentred = 1;
constexpr int kRight = 2;

unsigned AlignmentFlags(int alignment)
{
    using namespace platform::textalign;
    // Values other than 1 and 2 fall to left. Baseline is in every result, so the anchor's y is
    // the text's baseline.
    switch (alignment) {
    case kCentred:
        return Center | Baseline;
    case kRight:
        return Right | Baseline;
    default:
        return Left | Baseline;
    }
}

} // namespace

void Lyric::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    auto* frame = m_context->GetFrameWindow();
    // An edit that yields no value counts as unchanged, so only a confirmed change is refreshed.
    if (frame != nullptr && frame->Edit(*this, part).value_or(false)) NotifyRefresh();
}

void Lyric::Start(const geom::Point<int>&, DisplayObjectType) { StartOperation("Move Lyric"); }

void Lyric::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    if (!cursor.coord.isValid || !LockSong()) return;
    // The box is relative to the anchor, so offsetting it by the cursor point puts the outline
    // where the text would stand.
    markingplacement::DrawDragOutline(dc, m_context, GetTextBox().Offset(cursor.pt.x, cursor.pt.y));
}

void Lyric::Finish(OutputDeviceType device, const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&)
{
    if (IsPlayerPlaying() || !cursor.coord.isValid) return;
    const auto song = LockSong();
    const auto stave = cursor.coord.stave.lock();
    const Layout* layout = m_context->GetLayout();
    if (!song || !stave || layout == nullptr) return;
    const Tick tick = cursor.coord.tick;
    // The clef is found first, so a drop without one changes nothing.
    const auto clef = bl::KeySigUtils::ClefForTick(song->GetKeySigList(), tick, stave.get());
    if (!clef) {
        QS_LOG(error) << fmt::format("unable to get clef at tick {}", tick);
        return;
    }
    // The height comes from dragPt, not pt, and is read as a staff position under the clef in
    // force at the drop tick.
    const NotePitch pitch = layout
                                ->PositionForTextObject(device, stave, (*clef)->GetClefType(), tick,
                                                        PitchType::StavePosition, cursor.dragPt.y)
                                .second;
    // The undo copy must be taken before the setters run, or it would hold the new place.
    BuildUndoObject();
    SetTick(tick);
    SetPitch(pitch);
    SetStave(stave);
    NotifyRefresh();
}

LogFont Lyric::GetDrawingFont() const
{
    LogFont font = GetFont().HasFont() ? GetFont().GetLogFont() : m_context->GetDefaultFont();
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

geom::Rect<int> Lyric::GetTextBox() const
{
    const IPageWindow* page = m_context->GetPageWindow();
    const auto measured = page != nullptr ? page->MeasureTextBox(GetDrawingFont(), GetText()) : std::nullopt;
    // Without a page window or a measurement the box is empty and sits at the x adjustment.
    const geom::Rect<int> box = measured.value_or(geom::Rect<int>{});
    const int width = box.right - box.left;
    // With width 40 and x adjustment 5, centred text spans -15 to 25, right-aligned text -35 to 5
    // and left-aligned text 5 to 45.
    const int shift = GetAlignment() == kCentred ? -width / 2 : GetAlignment() == kRight ? -width : 0;
    const int left = MusicObjectImpl::GetXAdjust() + shift;
    return {left, box.top, left + width, box.bottom};
}

geom::Rect<int> Lyric::GetExtents() const
{
    const int gap = m_context->GetLineGap();
    const geom::Rect<int> box = GetTextBox();
    return {box.left - gap, box.top - gap, box.right + gap, box.bottom + gap};
}

std::vector<std::shared_ptr<IDisplayable>> Lyric::CreateDisplayObjects(OutputDeviceType device)
{
    return markingplacement::SinglePart(*this, FindXPos(), FindPos(device), DisplayObjectType::Lyric, __FILE__,
                                        __LINE__);
}

void Lyric::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick)
{
    if (!LockSong()) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(GetDrawingFont());
    scope.SetBkMode(platform::BkMode::Transparent);
    const bool metafile = dc.GetTechnology() == platform::Technology::Metafile;
    scope.SetTextAlign(AlignmentFlags(GetAlignment()),
                       metafile ? std::optional<unsigned>(platform::textalign::Baseline) : std::nullopt);
    // The device's text alignment already does the shift that GetTextBox computes by hand, so only
    // the x adjustment is added here.
    win::DrawText(dc, {point.x + MusicObjectImpl::GetXAdjust(), point.y}, GetText());
}

} // namespace qs
