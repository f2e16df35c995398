/*
 * Backs the concrete editing tools with snapping, hit areas, drag images, ledger lines and test
 * notes, reaching page, layout and song through a raw context pointer that may be null. A drag
 * image relies on an order of calls: SaveBackground sizes the pixel store, SaveUnderImage fills it
 * just before the image is drawn, and RestoreUnderImage puts the pixels back. Ledger lines use no
 * store; a second identical draw removes them, and m_ledgerShown keeps showing and hiding in
 * strict alternation. Sound likewise takes two steps, as SoundNote stays silent until a note
 * player is held.
 */
#include "qscore/tools/musictoolbase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "common/logger.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stavelist.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/play/testnote.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/placement.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/partdragimage.h"
#include "qswindows/chord.h"
#include "qswindows/drawprimitives.h"

namespace qs {
namespace {

// Both pixel defaults apply only when there are no control flags to read the user's settings from.
// They are device pixels and pass through PixelsToLogical before use.
constexpr int kDefaultPickPixels = 5;
constexpr int kDefaultTolerancePixels = 3;
constexpr int kImageMargin = 3;

} // namespace

MusicToolBase::MusicToolBase(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : m_context(context),
      m_notifier(notifier),
      m_warning(std::move(warning))
{}

// The tool manager closes the note player and switches sounding dragged notes
// off when it replaces a tool; the context may be gone when the last tool goes.
MusicToolBase::~MusicToolBase() = default;

bool MusicToolBase::IsDragObjectNote() const
{
    return m_dragObject != nullptr && EditOf(*m_dragObject).ObjectView().IsNote();
}

bool MusicToolBase::LButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonUpAt(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonDblClk(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonDblClk(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::MouseMove(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

// Asks the virtual CursorKind, so it has to run on a finished object: called from this class's
// constructor it would miss a derived tool's override. MusicToolManager calls it once the new tool
// is in place.
void MusicToolBase::MakeCursor() { m_cursor = CursorKind(); }

void MusicToolBase::SaveBackground()
{
    // Without an object there are no extents to measure, so the store keeps whatever size it had.
    if (!m_dragObject || !m_context) return;
    const RenderInput* input = RenderInputOf(*m_context);
    if (input == nullptr) return;
    const auto extents = placement::ExtentsOf(EditOf(*m_dragObject).ObjectView(), *input);
    const auto flags = m_context->Services().GetControlFlags();
    const int debugFlags = flags ? flags->showObjectExtents : 0;
    auto* page = m_context->Ports().GetPageWindow();
    if (!page) return;
    page->DrawOnPage([&](platform::Dc& dc) {
        // Lengths from the origin, so that the extents keep their signs.
        const auto origin = dc.LPtoDP({0, 0});
        // The extents are in page units but the store is in device pixels, so both corners are
        // converted. Subtracting the converted origin removes the scroll offset: if the origin
        // maps to 40 and the left extent to 30, the length is -10, and the margin makes it -13.
        const auto topLeft = dc.LPtoDP({extents.left, extents.top});
        const auto bottomRight = dc.LPtoDP({extents.right, extents.bottom});
        if (!origin || !topLeft || !bottomRight) return;
        // A margin of pixels for the pen widths and roundings of the image.
        m_savedBackground.Prepare({topLeft->x - origin->x - kImageMargin, topLeft->y - origin->y - kImageMargin,
                                   bottomRight->x - origin->x + kImageMargin,
                                   bottomRight->y - origin->y + kImageMargin},
                                  debugFlags);
    });
    // The pixel lengths above hold for this zoom only, so it is noted along with them.
    m_savedZoom = m_context->ViewSettings().GetZoomScale();
}

void MusicToolBase::SetMidiOutHandle(std::shared_ptr<platform::IMidiOutput> output)
{
    m_midiOutHandle = std::move(output);
}

void MusicToolBase::CloseMidiOutHandle() { m_midiOutHandle.reset(); }

void MusicToolBase::OnPageScroll(const std::string& text)
{
    // The image would be left behind where the page scrolls away; the next
    // mouse move draws it again.
    if (text != "start" || !m_context) return;
    if (auto* page = m_context->Ports().GetPageWindow())
        page->DrawOnPage([this](platform::Dc& dc) { HideUserCursor(dc); });
}

std::shared_ptr<ISong> MusicToolBase::Song() const { return SongOf(m_context); }

void MusicToolBase::ShowPageNow() const
{
    if (auto* page = m_context != nullptr ? m_context->Ports().GetPageWindow() : nullptr) page->ShowDrawnNow();
}

bool MusicToolBase::IsOnPaper(geom::Point<int> point) const
{
    const IPageSize* page = m_context != nullptr ? m_context->PageGeometry().GetPageSize() : nullptr;
    // With no page size known, every point counts as on the paper, so that editing is not blocked.
    // The edges belong to the paper: at a width of 2100, x = 2100 is on it and x = 2101 is not.
    if (page == nullptr) return true;
    const auto paper = page->GetPaperSize();
    return point.x >= 0 && point.y >= 0 && point.x <= paper.cx && point.y <= paper.cy;
}

std::shared_ptr<Track> MusicToolBase::TrackToPlaceOn() const
{
    const auto song = Song();
    if (!song) return nullptr;
    // The song hands out its current track as a weak link, which may be empty or expired; the
    // first track then stands in.
    if (auto current = song->GetCurrentTrack().lock()) return current;
    const auto& tracks = song->GetTracks();
    return tracks.empty() ? nullptr : tracks.front();
}

bool MusicToolBase::IsKeptByTrack(const IPersistable& object)
{
    const int list = object.GetListType();
    return list == kNoteList || list == kExtrasList || list == kTextList;
}

PageViewState* MusicToolBase::ViewState() const { return ViewStateOf(m_context); }

std::tuple<geom::Point<int>, ScoreCoord> MusicToolBase::SnapPoint(platform::Dc& dc, geom::Point<int> point,
                                                                  const std::vector<RuleMarkType>& types,
                                                                  const std::shared_ptr<Stave>& stave) const
{
    auto* layout = LayoutOf(m_context);
    // Without a layout there is nothing to snap to, so the point comes back unchanged with a
    // default position that names no stave.
    if (!layout) return {point, ScoreCoord{}};
    return layout->GetAdjustedPosition(platform::OutputDeviceTypeOf(dc), m_context->PageGeometry().GetLineGap(),
                                       m_context->EditSettings().GetSnap(), types, stave, point);
}

std::vector<RuleMarkType> MusicToolBase::SnapTypesOf(const MusicObjectImpl* object)
{
    if (!object) return {RuleMarkType::Division};
    return placement::HitPartsOf(EditOf(*object).ObjectView());
}

void MusicToolBase::SetCurrentPosition(const ScoreCoord& coord) const
{
    if (auto* state = ViewState(); state && coord != state->current) state->current = coord;
}

// Converts two points and takes their difference, because a single converted point would also
// carry the scroll offset. If 0 maps to -50 and 5 pixels to -30, the result is 20. The absolute
// value keeps the length positive on a mirrored axis. When a conversion fails, the pixel count is
// returned unscaled.
int MusicToolBase::PixelsToLogical(platform::Dc& dc, int pixels)
{
    const auto origin = dc.DPtoLP({0, 0});
    const auto end = dc.DPtoLP({pixels, 0});
    return origin && end ? std::abs(end->x - origin->x) : pixels;
}

geom::Rect<int> MusicToolBase::PickArea(platform::Dc& dc, geom::Point<int> point) const
{
    const auto flags = m_context ? m_context->Services().GetControlFlags() : nullptr;
    // Half the side, not the whole: a half of 20 units around (100, 200) gives the square from
    // (80, 180) to (120, 220).
    const int half = PixelsToLogical(dc, flags ? flags->pickArea : kDefaultPickPixels);
    return {point.x - half, point.y - half, point.x + half, point.y + half};
}

int MusicToolBase::MoveTolerance(platform::Dc& dc) const
{
    const auto flags = m_context ? m_context->Services().GetControlFlags() : nullptr;
    return PixelsToLogical(dc, flags ? flags->mouseMoveTolerance : kDefaultTolerancePixels);
}

void MusicToolBase::OpenNotePlayerForNote()
{
    // A player already held is kept, so this may be called repeatedly during a drag without
    // opening a second one.
    if (m_midiOutHandle || !IsDragObjectNote() || !m_context) return;
    if (!m_context->EditSettings().GetPlayNoteWhenDragging()) return;
    if (auto* frame = m_context->Ports().GetFrameWindow()) m_midiOutHandle = frame->OpenNotePlayer(true);
}

void MusicToolBase::SoundNote(const ScoreCoord& coord) const
{
    const auto song = Song();
    const auto stave = coord.stave.lock();
    // Without a stave or a clef there is no pitch to sound.
    if (!m_midiOutHandle || !song || !stave) return;
    // The clef is looked up at the note's own tick, since a stave may change clef along the way.
    // The same staff step sounds differently under another clef, so a failed lookup is logged and
    // nothing is played.
    const auto clef = ClefTypeInForce(*song, coord.tick, *stave);
    if (!clef) {
        QS_LOG(error) << fmt::format("{}", clef.error().text);
        return;
    }
    const NotePitch pitch = coord.pitch + MidCOffsetForClef(*clef);
    QS_LOG(debug) << fmt::format("pitch {} rval {}", coord.pitch, pitch);
    const KeySigDetails key = KeyInForce(song->GetKeySigList(), coord.tick, *stave);
    const auto track = song->GetCurrentTrack().lock();
    // The note is passed without an accidental of its own, so only the key signature in force at
    // that tick can alter it.
    const int midiPitch = NotePitchToMidiPitch(key, {pitch, SharpOrFlat::None});
    (void)PlayTestNote(m_midiOutHandle.get(), track ? track->GetChannel() : 0, track ? track->GetPatch() : 0, midiPitch,
                       track ? track->GetVelocity() : 100,
                       static_cast<int>(m_context->EditSettings().GetDragNotePlayDuration()));
}

void MusicToolBase::SaveUnderImage(platform::Dc& dc, const CursorPos& cursor)
{
    if (!m_dragObject || !m_context) return;
    const IMusicObjectView& dragged = EditOf(*m_dragObject).ObjectView();
    // The anchor is asked from the object's own gestures, the same source that knows where its
    // image is drawn, and then converted to device pixels to match the store.
    const auto anchor = dc.LPtoDP(GestureTable::Get().For(dragged).DragImageAt(*m_context, dragged, cursor));
    if (!anchor) return;
    const auto& extents = m_savedBackground.Extents();
    // The extents are signed offsets from the anchor, margin included. With an anchor x of 200 and
    // a left extent of -13, the copy starts at 187.
    m_savedBackground.Save(dc, {anchor->x + extents.left, anchor->y + extents.top});
}

void MusicToolBase::RestoreUnderImage(platform::Dc& dc) { m_savedBackground.Restore(dc); }

void MusicToolBase::DrawDisplayObjectImage(platform::Dc& dc, const CursorPos& cursor) const
{
    if (m_dragDisplayObject && m_context) DragPartImage(*m_context, dc, *m_dragDisplayObject, cursor, m_dragPart);
}

void MusicToolBase::ShowLedgerLines(platform::Dc& dc, const CursorPos& cursor)
{
    // Lines already on the page must not be drawn again, as the second draw would erase them. A
    // caller moving the note therefore hides them first and then shows them at the new place.
    if (!IsDragObjectNote() || m_ledgerShown) return;
    m_ledgerCoord = cursor.coord;
    auto* layout = LayoutOf(m_context);
    const auto stave = m_ledgerCoord.stave.lock();
    if (!m_ledgerCoord.isValid || !layout || !stave || !m_ledgerCoord.ruler) return;
    layout->SetCurrentRuler(m_ledgerCoord.ruler);
    const int gap = m_context->PageGeometry().GetLineGap();
    // The gap is the divisor below, so zero has to be turned away here.
    if (gap <= 0) return;
    const int middle = StaveMiddleLineY(m_ledgerCoord.ruler, m_ledgerCoord.ruler->GetTopY(), gap, stave);
    // The stave's outer lines lie two gaps from its middle line, as in a stave of five lines.
    const int top = middle - 2 * gap;
    const int bottom = middle + 2 * gap;
    const int y = cursor.pt.y;
    int count = 0;
    int startY = 0;
    if (y < top) {
        // A quarter of a gap is added so that a note just short of a line position still gets its
        // line. With gap 8 and top 100, y = 94 gives (2 + 6) / 8 = 1 line, while y = 95 gives 7 /
        // 8 = 0.
        count = (gap / 4 + top - y) / gap;
        startY = top;
    } else if (y > bottom) {
        // The mirror image of the case above, made negative to mean below. With gap 8 and bottom
        // 132, y = 148 gives -18 / 8 = -2, as integer division drops the fraction towards zero.
        count = (bottom - gap / 4 - y) / gap;
        startY = bottom;
    }
    DrawLedgerLines(dc, {cursor.pt.x, startY}, count);
    // Set even when the note lies within the stave and no line was needed, so that the next hide
    // still runs and clears the saved position.
    m_ledgerShown = true;
}

void MusicToolBase::HideLedgerLines(platform::Dc& dc)
{
    if (!IsDragObjectNote() || !m_ledgerShown) return;
    m_ledgerShown = false;
    if (!m_ledgerCoord.isValid) return;
    // Repeats the last draw from the stored point and count, not from the present cursor, because
    // only the same lines cancel out.
    DrawLedgerLines(dc, m_ledgerPos, m_ledgerCount);
    m_ledgerCoord = ScoreCoord{};
    m_ledgerCount = 0;
}

void MusicToolBase::MarkLedgerLinesShown()
{
    m_ledgerShown = true;
    m_ledgerCoord = ScoreCoord{};
    m_ledgerCount = 0;
}

void MusicToolBase::DrawLedgerLines(platform::Dc& dc, geom::Point<int> point, int count)
{
    // Stored before the early return, so that LedgerLineCount also reports 0 for a note within the
    // stave.
    m_ledgerPos = point;
    m_ledgerCount = count;
    if (count == 0 || !m_context) return;
    const int gap = m_context->PageGeometry().GetLineGap();
    // Page y grows downwards, so a positive count steps up. From y = 100 with gap 8, a count of 2
    // draws at 92 and 84.
    const int direction = count > 0 ? -1 : 1;
    for (int i = 1; i <= std::abs(count); ++i) {
        const int y = point.y + direction * gap * i;
        // Showing and hiding both come through here, and they cancel only while the gap and the
        // highlight colour are the same for both.
        win::DrawXorLine(dc, {point.x - gap, y, point.x + gap, y}, m_context->ViewSettings().GetHighlightColour());
    }
}

} // namespace qs
