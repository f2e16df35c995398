/*
 * Moves the song's play and record markers, either by dragging one or by a click with the
 * palette's marker. Both routes turn the mouse's x and the score tick into a marker tick through
 * DropTick and pass it on with the song, so a click files no copy. While dragging, only a dotted
 * outline is drawn and the marker itself stays unchanged.
 */
#include "qscore/tools/playmarkergestures.h"

#include <optional>

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/iplaymarkeredit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/songmarkplacement.h"
#include "qscore/song/icurrentsong.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

bool IsStartMarker(PlayMarkerKind kind)
{
    return kind == PlayMarkerKind::PlayFrom || kind == PlayMarkerKind::RecordFrom;
}

// The tick a marker let go at x takes at the tick: -1 beside the line that
// holds the tick, none where no line holds it.
std::optional<Tick> DropTick(const Layout* layout, int x, Tick tick)
{
    // With a line from x 100 to 900 and tick 480, x 900 still gives 480 because both ends belong
    // to the line, while x 950 gives -1. An empty result differs from -1: the callers then leave
    // the marker alone.
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return std::nullopt;
    return x < line->GetLeftXPos() || x > line->GetRightXPos() ? -1 : tick;
}

} // namespace

PlayMarkerGestures::PlayMarkerGestures() : SignGestures({.moveCaption = "Move Marker"}) {}

void PlayMarkerGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                              const CursorPos& cursor, DisplayObjectType) const
{
    const auto* marker = dynamic_cast<const IPlayMarkerEdit*>(&object);
    // The span of the staves at the cursor's tick sets the height of the line; without one nothing
    // is drawn.
    const auto span = songmarkplacement::StavesSpan(&context, cursor.coord.tick, true);
    if (marker == nullptr || !span) return;
    const int gap = context.PageGeometry().GetLineGap();
    const bool start = IsStartMarker(marker->GetMarkerKind());
    // The flag points right for a marker that starts a range and left for the others, two line
    // gaps long: 20 or -20 at a gap of 10.
    const int flag = start ? 2 * gap : -2 * gap;
    const int x = cursor.pt.x;
    const Colour colour = context.ViewSettings().GetHighlightColour();
    // Drawn by XOR, so a second call with the same cursor, gap and colour erases the image.
    // Anything else that changed the drawing between the two calls would leave traces.
    win::DrawXorDottedLine(dc, {x, span->top, x, span->bottom}, colour);
    win::DrawXorDottedLine(dc, {x, span->top, x + flag, span->top}, colour);
}

void PlayMarkerGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                                NotePitch, const std::shared_ptr<IDisplayable>&) const
{
    auto* marker = KindEditOf<IPlayMarkerEdit>(object);
    if (marker == nullptr || !cursor.coord.isValid) return;
    const auto song = SongOf(context);
    if (!song) return;
    // The mouse's own point decides whether the drop is beside the line, not the snapped point
    // used for drawing.
    if (const auto tick = DropTick(LayoutOf(context), cursor.dragPt.x, cursor.coord.tick))
        marker->MoveSongMarker(*song, *tick);
}

bool PlayMarkerGestures::Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int> point,
                               const ClickPlacement& place, const std::shared_ptr<Track>&) const
{
    auto* marker = KindEditOf<IPlayMarkerEdit>(original);
    const auto song = SongOf(context);
    // True even when no marker can be moved: NoteTool ends the undo step on true, and no other
    // placing is tried.
    if (marker == nullptr || !song) return true;
    // The palette's marker only names the kind: the song's own marker moves.
    if (const auto tick = DropTick(LayoutOf(context), point.x, place.coord.tick)) marker->PlaceSongMarker(*song, *tick);
    return true;
}

} // namespace qs
