/*
 * Lets the user drag a region as a whole or by its end, and opens its editor on a double click.
 * Start opens the undo operation, Drag draws an outline for each position of the pointer, and
 * Finish writes the new place into the region. Drag and Finish both use the grabbed part to decide
 * whether only the end moves or the region itself, so the two have to treat the parts alike.
 */
#include "qscore/tools/regiongestures.h"
#include "qscore/tools/gesturesteps.h"

#include <algorithm>
#include <optional>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/iregionedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/songmarkplacement.h"
#include "qscore/song/locksong.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

namespace {

// Both of these parts move the end alone; a drag by another part is outlined as a move of the
// whole region.
bool IsEndPart(DisplayObjectType type)
{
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

// Turns a failed position into an empty value after logging it, so that Drag can work out both
// sides first and give up once if either is missing.
std::optional<int> Logged(const std::expected<int, Error>& value)
{
    if (!value) {
        QS_LOG(error) << value.error().text;
        return std::nullopt;
    }
    return *value;
}

} // namespace

void RegionGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    EditOf(object).StartOperation("Move RegionImpl");
}

// Outlines the region on the one line that holds the drop tick, and changes nothing in the song.
void RegionGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                          const CursorPos& cursor, DisplayObjectType part) const
{
    const auto* region = dynamic_cast<const IRegionEdit*>(&object);
    if (region == nullptr || !cursor.coord.isValid || !LockSong(object.GetSong())) return;
    const Layout* layout = LayoutOf(context);
    const Tick at = cursor.coord.tick;
    const auto line = layout != nullptr ? layout->GetRulerForTick(at) : nullptr;
    if (!line) return;
    const int gap = context.PageGeometry().GetLineGap();
    const int y =
        layout->DisplayPitchToYForObject(line, PitchType::TrebleOffset, cursor.coord.stave, cursor.coord.pitch, gap);
    const Tick tick = object.GetTick();
    std::optional<int> left;
    std::optional<int> right;
    if (IsEndPart(part)) {
        // A region that begins on an earlier line is outlined from the start of this one: with a
        // region from tick 480 and a line from 960, the left side is the line's start.
        left =
            Logged(tick <= line->GetStartTick() ? LineStartX(*line) : songmarkplacement::BarOrAfterSignsX(*line, tick));
        right = Logged(songmarkplacement::BarOrAfterSignsX(*line, at));
    } else {
        // The length is kept, but not below the minimum span. A region from 960 to 2880 dragged to
        // 1920 ends at 3840; one of no length with a minimum of 240 would end at 2160.
        const Tick end = at + std::max(region->GetRegionEndTick() - tick, region->GetMinimumSpan());
        left = Logged(songmarkplacement::BarOrAfterSignsX(*line, at));
        // An end beyond this line is cut off at the line's end, since the outline is not carried
        // on to the next one.
        right = Logged(end >= line->GetEndTick() ? LineEndX(*line) : songmarkplacement::BarOrAfterSignsX(*line, end));
    }
    if (!left || !right) return;
    // The outline reaches one line gap above and one below the position, so it is two gaps high.
    dragfeedback::DrawDragOutline(dc, &context, {*left, y - gap, *right, y + gap});
}

// Nothing is changed while the player is playing, or when the drop has no valid position or the
// song is gone. Without a part the region is moved as a whole.
void RegionGestures::Finish(IQSContext&, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                            NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const
{
    auto* region = KindEditOf<IRegionEdit>(object);
    IMusicObjectEdit& edit = EditOf(object);
    if (region == nullptr || edit.IsPlayerPlaying() || !cursor.coord.isValid || !LockSong(edit.ObjectView().GetSong()))
        return;
    const auto stave = cursor.coord.stave.lock();
    const DisplayObjectType type = part ? part->GetType() : DisplayObjectType::Region;
    if (IsEndPart(type)) {
        // The undo object is built before the first change, so that it holds the region as it was.
        // The end needs only a tick, hence no test of the stave.
        edit.BuildUndoObject();
        region->SetEndTick(cursor.coord.tick);
    } else if (type == DisplayObjectType::Region || type == DisplayObjectType::RegionStart) {
        // A region always stands on a stave: a drop whose stave is gone moves nothing.
        if (!stave) return;
        edit.BuildUndoObject();
        edit.SetTick(cursor.coord.tick);
        edit.SetPitch(pitch);
        edit.SetStave(stave);
    }
    edit.NotifyRefresh();
}

void RegionGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                   DisplayObjectType part) const
{
    // m_edits decides whether a double click opens the editor at all; EditProperties comes through
    // here and obeys it too.
    if (!m_edits) return;
    gesturesteps::OpenEditor(context, object, part);
}

void RegionGestures::EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                                    DisplayObjectType part) const
{
    LButtonDblClk(context, object, point, part);
}

} // namespace qs
