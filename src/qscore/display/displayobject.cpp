/*
 * Holds where one part of a score object lies and who owns it, and draws, hit-tests and drags it
 * from those facts. DrawObject works out visibility and colour for the single part, while
 * DrawOnPage takes them from the page's PartColours; both end in the virtual DrawPart, which hands
 * the work to the painter. During DrawOnPage m_page points to those colours, and PartColour and
 * OwnerSongStands consult it before asking the owner.
 */
#include "qscore/display/displayobject.h"

#include <fmt/format.h>
#include <gsl/gsl>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/pitchtype.h"
#include "qscore/base/snap.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/ipartpainter.h"
#include "qscore/display/partcolours.h"
#include "qscore/display/pickarea.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

constexpr int kFirstHandle = 1000;
constexpr int kFirstDecoration = 2000;

// Turns a kind into a validated number that can be compared with the two limits above: below 1000,
// 1000 to 1999, and 2000 upwards.
int ClassValue(DisplayObjectType type) { return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(type))); }

// The diagnostic outline of each band of part kinds: the flag bit it answers
// to and its colour.
struct ExtentsStyle {
    int bit;
    Colour colour;
};

// A kind numbered 1500 falls in the middle band and answers to bit 4, so flags of 6 outline it and
// flags of 3 do not.
ExtentsStyle ExtentsStyleFor(DisplayObjectType type)
{
    const int value = ClassValue(type);
    if (value < kFirstHandle) return {1, Colour::FromRgb(207, 96, 1)};
    if (value < kFirstDecoration) return {4, Colour::FromRgb(96, 1, 207)};
    return {2, Colour::FromRgb(96, 207, 1)};
}

LogFont ExtentsLabelFont()
{
    constexpr int kHeight = 50;
    constexpr int kNormalWeight = 400;
    LogFont font;
    font.height = kHeight;
    font.weight = kNormalWeight;
    font.SetFaceName("Arial");
    return font;
}

} // namespace

DisplayObject::DisplayObject(geom::Point<int> position, geom::Rect<int> rect, std::shared_ptr<IPartOwner> musicObject,
                             DisplayObjectType type, std::shared_ptr<Ruler> ruler, Tick tick,
                             const IPartPainter* painter)
    : m_position(position),
      m_rect(rect),
      m_musicObject(std::move(musicObject)),
      m_type(type),
      m_ruler(std::move(ruler)),
      m_tick(tick),
      m_painter(painter)
{}

geom::Rect<int> DisplayObject::GetDrawnBox() const
{
    return m_painter != nullptr ? m_painter->DrawnBox(*this, m_rect) : m_rect;
}

// Kinds from 2000 up are never hit. For the others the anchor decides first, and a hit there
// returns at once with the track's editability; the drawn box is tried only when the anchor is
// missed and the painter says the part answers on it.
bool DisplayObject::HitTest(const geom::Rect<int>& pickArea) const
{
    if (ClassValue(m_type) >= kFirstDecoration) {
        return false;
    }
    if (PickAreaEncloses(pickArea, m_position)) return !m_musicObject || m_musicObject->IsOnEditableTrack();
    return m_painter != nullptr && m_painter->AnswersOnDrawnBox(*this) && TakesOn(GetDrawnBox(), pickArea);
}

bool DisplayObject::TakesOn(const geom::Rect<int>& drawn, const geom::Rect<int>& pickArea) const
{
    return drawn.Normalized().Intersects(pickArea) && (!m_musicObject || m_musicObject->IsOnEditableTrack());
}

Colour DisplayObject::PartColour(const platform::Dc& dc) const
{
    if (!m_musicObject) return Colour{0};
    if (m_page != nullptr) return m_page->TrackColour().value_or(Colour{0});
    return m_musicObject->GetTrackColour(platform::OutputDeviceTypeOf(dc)).value_or(Colour{0});
}

bool DisplayObject::OwnerSongStands() const
{
    if (!m_musicObject) return false;
    // A page that vouches for the song spares the lock; otherwise the owner's song is still tried.
    if (m_page != nullptr && m_page->SongStands()) return true;
    return LockSong(m_musicObject->GetSong()) != nullptr;
}

void DisplayObject::DrawObject(platform::Dc& dc)
{
    const auto device = platform::OutputDeviceTypeOf(dc);
    if (!m_musicObject || !m_musicObject->IsShownOn(device)) return;
    const auto colour = m_musicObject->GetTrackColour(device);
    // Without a track colour the part is painted with whatever pen, brush and text colour the
    // context already holds.
    if (!colour) {
        DrawPart(dc);
        return;
    }
    win::BaseDeviceContext scope(&dc);
    scope.SetTextColour(*colour);
    scope.SelectBrush(platform::Brush::Solid(*colour));
    scope.SelectPen(win::SolidPen(1, *colour));
    DrawPart(dc);
}

void DisplayObject::DrawOnPage(platform::Dc& dc, PartColours& colours)
{
    if (!m_musicObject || !colours.Use(*m_musicObject)) return;
    m_page = &colours;
    // Runs on every way out, including an exception from DrawPart, so the part keeps no pointer to
    // colours that may be gone by the next draw.
    const auto done = gsl::finally([this] { m_page = nullptr; });
    DrawPart(dc);
}

void DisplayObject::DrawPart(platform::Dc& dc)
{
    if (m_painter != nullptr) m_painter->Paint(dc, m_position, shared_from_this(), m_tick);
}

void DisplayObject::Draw(platform::Dc&, geom::Point<int>, Tick) {}

void DisplayObject::DrawExtents(platform::Dc& dc, int flags)
{
    const ExtentsStyle style = ExtentsStyleFor(m_type);
    if ((flags & style.bit) == 0) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(1, style.colour));
    scope.SelectBrush(platform::Brush::Null());
    dc.Rectangle(m_rect);
    scope.SelectFont(ExtentsLabelFont());
    scope.SetBkMode(platform::BkMode::Transparent);
    scope.SetTextAlign(platform::textalign::Top | platform::textalign::Left);
    scope.SetTextColour(Colour::FromRgb(207, 96, 6));
    win::DrawText(dc, {m_rect.left, m_rect.top}, DisplayObjectTypeName(m_type));
}

void DisplayObject::Drag(platform::Dc&, DragMode, const CursorPos&, DisplayObjectType) {}

void DisplayObject::FastDrag(IQSContext& context, platform::Dc& dc, DragMode, const CursorPos& cursor,
                             DisplayObjectType)
{
    const ScoreCoord coord = cursor.coord;
    if (!m_musicObject) return;
    const auto song = LockSong(m_musicObject->GetSong());
    if (!song) return;

    const auto stave = m_musicObject->GetStave();
    NotePitch target = m_musicObject->GetPitch();
    // With a stave, the cursor's display pitch becomes a note pitch only through the clef in force
    // at the object's own tick. Without one the object's own pitch stays the target.
    if (stave) {
        const auto clef = ClefTypeInForce(*song, m_musicObject->GetTick(), *stave);
        if (!clef) {
            QS_LOG(error) << fmt::format("{}", clef.error().text);
            return;
        }
        target = PitchUtils::DisplayPitchToNotePitch(*clef, m_musicObject->GetGroup(), coord.pitch);
    }

    const bool snapping = context.EditSettings().GetSnap() == Snap::On;
    const bool sameStave = stave == coord.stave.lock();
    const bool samePitch = m_musicObject->GetPitch() == target;
    // No box is drawn where nothing would change. When snapping, the cursor's tick, pitch and
    // stave must all match the object's; the next test needs no sideways movement and the same
    // pitch and stave, whether snapping or not.
    if (snapping && m_musicObject->GetTick() == coord.tick && samePitch && sameStave) return;
    if (cursor.dragPt.x == cursor.mouseDownPt.x && samePitch && sameStave) return;

    // Only the horizontal shift depends on snapping; the vertical one uses cursor.pt either way.
    // With the anchor at x 300, the press at 310, cursor.pt at 350 and dragPt at 343, the box
    // centres on 340 when snapping and 333 otherwise.
    const int dx = (snapping ? cursor.pt.x : cursor.dragPt.x) - cursor.mouseDownPt.x;
    const geom::Point<int> centre{m_position.x + dx, m_position.y + (cursor.pt.y - cursor.mouseDownPt.y)};
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr || !layout->GetRulerForTick(m_musicObject->GetTick())) return;
    const int halfWidth = context.PageGeometry().GetHeadWidth() / 2;
    const int halfHeight = context.PageGeometry().GetLineGap() / 2;
    win::DrawXorDottedRect(dc,
                           {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight},
                           context.ViewSettings().GetHighlightColour());
}

void DisplayObject::LButtonDown(geom::Point<int>, DisplayObjectType) {}
void DisplayObject::LButtonDblClk(geom::Point<int>, DisplayObjectType) {}
void DisplayObject::RButtonDblClk(geom::Point<int>, DisplayObjectType) {}

} // namespace qs
