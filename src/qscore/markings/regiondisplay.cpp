/*
 * Places regions on the page and turns drags into changes of their ticks, pitch and stave.
 * CreateDisplayObjects splits a region into parts by the lines that hold its start and end, and
 * the part type given to it there later tells Drag and Finish whether the user holds the end or
 * the whole region. Drag just draws an outline; Finish makes the change through the setters of
 * RegionImpl, which keep the minimum span. Positions that can't be found are logged and stop the
 * drawing.
 */
#include <algorithm>
#include <optional>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/displaysettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagesize.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/songmarkplacement.h"

namespace qs {

namespace {

bool IsEndPart(DisplayObjectType type)
{
    // RegionTo is the end of a region on one line, RegionEnd that of a region broken over lines;
    // both stretch the region instead of moving it.
    return type == DisplayObjectType::RegionEnd || type == DisplayObjectType::RegionTo;
}

// The x of the line's end, past its last marks.
std::expected<int, Error> LineEndX(const Ruler& line)
{
    return line.GetXPos(line.GetEndTick(), RuleMarkType::AfterSigns);
}

std::expected<int, Error> LineStartX(const Ruler& line)
{
    return line.GetXPos(line.GetStartTick(), RuleMarkType::AfterSigns);
}

std::optional<int> Logged(const std::expected<int, Error>& value)
{
    // Lets callers stop on an empty value, with the reason already in the log.
    if (!value) {
        QS_LOG(error) << value.error().text;
        return std::nullopt;
    }
    return *value;
}

} // namespace

void RegionImpl::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType part)
{
    if (!cursor.coord.isValid || !LockSong()) return;
    const Layout* layout = m_context->GetLayout();
    const Tick at = cursor.coord.tick;
    const auto line = layout != nullptr ? layout->GetRulerForTick(at) : nullptr;
    if (!line) return;
    const int gap = m_context->GetLineGap();
    const int y =
        layout->DisplayPitchToYForObject(line, PitchType::TrebleOffset, cursor.coord.stave, cursor.coord.pitch, gap);
    std::optional<int> left;
    std::optional<int> right;
    if (IsEndPart(part)) {
        // A start on an earlier line has no x here, so the outline begins where this line does.
        left = Logged(m_tick <= line->GetStartTick() ? LineStartX(*line)
                                                     : songmarkplacement::BarOrAfterSignsX(*line, m_tick));
        right = Logged(songmarkplacement::BarOrAfterSignsX(*line, at));
    } else {
        // Previews what SetTick will do: the length is kept but not below the minimum span. A
        // region from 480 to 960 dragged to 1920 ends at 2400 if the minimum is 480 or less.
        const Tick end = at + std::max(m_endTick - m_tick, GetMinimumSpan());
        left = Logged(songmarkplacement::BarOrAfterSignsX(*line, at));
        // An end past this line is cut off at the line's end, as the outline covers one line.
        right = Logged(end >= line->GetEndTick() ? LineEndX(*line) : songmarkplacement::BarOrAfterSignsX(*line, end));
    }
    if (!left || !right) return;
    markingplacement::DrawDragOutline(dc, m_context, {*left, y - gap, *right, y + gap});
}

void RegionImpl::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                        const std::shared_ptr<IDisplayable>& displayObject)
{
    // Nothing moves while the player runs, or when the drop has no valid place or the song is
    // gone.
    if (IsPlayerPlaying() || !cursor.coord.isValid || !LockSong()) return;
    const auto stave = cursor.coord.stave.lock();
    // Without a display object the whole region is taken to be moved.
    const DisplayObjectType part = displayObject ? displayObject->GetType() : DisplayObjectType::Region;
    if (IsEndPart(part)) {
        // The undo copy has to be taken before the end changes.
        BuildUndoObject();
        SetEndTick(cursor.coord.tick);
    } else if (part == DisplayObjectType::Region || part == DisplayObjectType::RegionStart) {
        // A region always stands on a stave: a drop whose stave is gone moves nothing.
        if (!stave) return;
        BuildUndoObject();
        // Carries the end along with the start; the pitch and stave follow under the undo copy
        // already taken.
        SetTick(cursor.coord.tick);
        SetPitch(pitch);
        SetStave(stave);
    }
    NotifyRefresh();
}

std::expected<int, Error> RegionImpl::FindPos(OutputDeviceType device) const
{
    const Layout* layout = m_context->GetLayout();
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    // Yields the height alone; the x positions are worked out separately, because they depend on
    // bar lines and signs.
    const auto point = layout->CalcPosition(device, m_tick, m_pitch, GetStave(), false);
    if (!point) return std::unexpected(point.error());
    return point->y;
}

std::vector<std::shared_ptr<IDisplayable>> RegionImpl::CreateDisplayObjects(OutputDeviceType device)
{
    // The x itself is not used: this asks whether the start has a place on the page. FindPos then
    // fails without a layout, which is why the pointer below needs no check.
    if (!Logged(FindXPos())) return {};
    const auto y = Logged(FindPos(device));
    if (!y) return {};
    const Layout* layout = m_context->GetLayout();
    // The start has its place, so a line of this page holds it.
    const auto first = layout->GetRulerForTick(m_tick);
    const auto last = layout->GetRulerForTick(m_endTick);
    if (!first) return {};
    const int gap = m_context->GetLineGap();
    const int pageRight = PageRightEdge(m_context->GetPageSize());

    const auto startX = Logged(songmarkplacement::BarOrAfterSignsX(*first, m_tick));
    if (!startX) return {};
    std::optional<int> endX;
    std::optional<int> endY;
    std::optional<int> endLineX;
    if (last) {
        const Tick lineEnd = last->GetEndTick();
        // An end on the line's last tick or one before it runs to the page edge: with a line
        // ending at 3840, that is 3839 and 3840.
        endX = m_endTick == lineEnd || m_endTick == lineEnd - 1
                   ? std::optional<int>(pageRight)
                   : Logged(songmarkplacement::BarOrAfterSignsX(*last, m_endTick));
        // The end part stands at the same height on the stave as the start,
        // counted in the treble clef as the start is.
        const auto endPoint = layout->CalcPosition(device, m_endTick, m_pitch, GetStave(), false);
        if (!endPoint) QS_LOG(error) << endPoint.error().text;
        endY = endPoint ? std::optional<int>(endPoint->y) : std::nullopt;
        endLineX = Logged(LineStartX(*last));
        if (!endX || !endY || !endLineX) return {};
    }

    // Pulls both ends in by a quarter gap, so that neighbouring regions don't touch: with a gap of
    // 8, 100 to 300 becomes 102 to 298.
    const int left = *startX + gap / 4;
    // The 0 stands in when the end has no line here; no part is then built from this value.
    const int right = endX.value_or(0) - gap / 4;
    const auto self = shared_from_this();
    std::vector<std::shared_ptr<IDisplayable>> parts;
    if (first == last) {
        // The box reaches one gap past each end and two gaps above and below, while RegionTo has
        // an empty box at the end point.
        parts.push_back(DisplayObjectFactory::Create({left, *y}, {left - gap, *y - 2 * gap, right + gap, *y + 2 * gap},
                                                     self, DisplayObjectType::Region, first, -1));
        parts.push_back(DisplayObjectFactory::Create({right, *y}, {right, *y, right, *y}, self,
                                                     DisplayObjectType::RegionTo, last, -1));
        return parts;
    }
    // A broken region runs to the page edge on its first line; lines between the first and the
    // last get no part.
    parts.push_back(DisplayObjectFactory::Create({left, *y}, {left - gap, *y - 2 * gap, pageRight + gap, *y + 2 * gap},
                                                 self, DisplayObjectType::RegionStart, first, -1));
    // The end is drawn only on its own line: an end on a later page has no
    // line here and shows nothing.
    if (last) {
        parts.push_back(DisplayObjectFactory::Create({right, *endY},
                                                     {*endLineX - gap, *endY - 2 * gap, right + gap, *endY + 2 * gap},
                                                     self, DisplayObjectType::RegionEnd, last, -1));
    }
    return parts;
}

// Needs the region to be owned by a shared_ptr, or shared_from_this throws.
void RegionImpl::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

} // namespace qs
