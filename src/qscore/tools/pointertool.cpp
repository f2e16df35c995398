/*
 * Turns the left and right mouse events on the score page into selecting, dragging, rubber-band
 * selection, marker placement and menus. A left press hit-tests the page and settles what the
 * gesture is about: a grabbed object, or empty page. Moves then draw a drag image or a band, and
 * the release commits or drops the change and ends in ClearDragState. The handlers share the press
 * point, the last drawn position and a few flags. Whatever was drawn last must be erased with the
 * values it was drawn with, so erasing comes before those values, the selection or the song
 * change. What differs between kinds of object is left to the gestures found in GestureTable.
 */
#include "qscore/tools/pointertool.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "common/cursorlocation.h"
#include "common/logger.h"
#include "common/messagetype.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/classnumbers.h"
#include "qscore/base/middleline.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/editonrightclick.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/moveselectedobjects.h"
#include "qswindows/drawprimitives.h"

namespace qs {
namespace {

bool HoldsShiftOrControl(unsigned keys) { return (keys & (IMusicTool::kShift | IMusicTool::kControl)) != 0; }

// A staff position on a stave's five lines or in the spaces between them.
bool IsOnStaffLines(DisplayPitch position)
{
    // Lines and spaces each count one step, so the outer lines lie two lines and two spaces, four
    // steps, from the middle one.
    constexpr int kLinesAway = 4;
    return kMiddleLinePitch - kLinesAway <= position && position <= kMiddleLinePitch + kLinesAway;
}

} // namespace

PointerTool::PointerTool(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : MusicToolBase(context, notifier, std::move(warning))
{}

PointerTool::~PointerTool() = default;

// Without a song this gives 0, so the callers' tests for more than one fall through to the path
// for a single object.
std::size_t PointerTool::SelectedCount() const
{
    const auto song = Song();
    return song ? static_cast<std::size_t>(song->GetSelectList().GetCount()) : 0;
}

// The axes are tested separately and the limit itself still counts as a click: with a tolerance of
// 3, a move by (3, 3) is within it and one by (4, 0) is beyond. The distance is taken from the
// press, not from the last move, so a drag brought back to its start ends as a click.
bool PointerTool::IsBeyondTolerance(platform::Dc& dc, geom::Point<int> point) const
{
    const int tolerance = MoveTolerance(dc);
    return std::abs(m_downPos.x - point.x) > tolerance || std::abs(m_downPos.y - point.y) > tolerance;
}

// The position depends on the clef in force at the object's own tick and stave, not at the place
// it is dragged to.
DisplayPitch PointerTool::OwnDisplayPitch(const MusicObjectImpl& dragged) const
{
    const IMusicObjectView& object = EditOf(dragged).ObjectView();
    const auto song = Song();
    const auto stave = object.GetStave();
    if (!song || !stave) return -1;
    const auto clef = ClefTypeInForce(*song, object.GetTick(), *stave);
    if (!clef) return -1;
    return PitchUtils::NotePitchToDisplayPitch(*clef, object.GetGroup(), object.GetPitch());
}

// The offset is counted in staff positions: an object at 30 snapped to 33 gives 3.
DeltaPitch PointerTool::DeltaPitchOf(const MusicObjectImpl& dragged, DisplayPitch snapped, bool groupTest) const
{
    const PitchType group = EditOf(dragged).ObjectView().GetGroup();
    if (groupTest && (group == PitchType::Signature || group == PitchType::NotConverted)) return 0;
    const DisplayPitch own = OwnDisplayPitch(dragged);
    // The -1 of an object without a position must not enter the subtraction: snapped to 33 it
    // would give a jump of 34 instead of 0.
    return own < 0 ? 0 : snapped - own;
}

// The press only records and grabs; nothing is moved or drawn before a MouseMove.
bool PointerTool::LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    m_downPos = point;
    QS_LOG(trace) << fmt::format("LButtonDown m_downPos ({}, {})", point.x, point.y);
    m_cursorPos.dragPt = point;
    m_dragging = false;
    m_buttonDown = true;
    auto* list = DisplayListOf(Context());
    if (list != nullptr) list->ForgetDragImages();
    m_dragDisplayObject = list ? list->HitTest(PickArea(dc, point)) : nullptr;
    // On empty page the button stays marked as down, which lets the following moves draw the band
    // and the release place the marker.
    if (!m_dragDisplayObject) return true;
    const DisplayObjectType part = m_dragDisplayObject->GetType();
    if (const auto object = ScoreObjectOf(m_dragDisplayObject->GetMusicObject()))
        GestureTable::Get().For(EditOf(*object).ObjectView()).LButtonDown(*Context(), *object, point, part);
    // When the handle refuses the object, later moves return at once and the release only clears
    // the state.
    if (!LButtonDownHandle(dc, point, keys)) m_buttonDown = false;
    return true;
}

bool PointerTool::LButtonDownHandle(platform::Dc& /*dc*/, geom::Point<int> point, unsigned keys)
{
    auto object = ScoreObjectOf(m_dragDisplayObject->GetMusicObject());
    if (!object) return false;
    IMusicObjectEdit& edit = EditOf(*object);
    auto* state = ViewState();
    // The object's stave becomes the current one, because SnapDragPoint starts from the current
    // stave when it snaps the following moves.
    if (const auto stave = edit.ObjectView().GetStave(); stave && state) state->current.stave = stave;
    if (const auto ruler = m_dragDisplayObject->GetRuler()) {
        if (auto* layout = LayoutOf(*Context())) layout->SetCurrentRuler(ruler);
    }
    // Start may open an undo operation, as the region gestures do. Every way out that changes
    // nothing therefore has to reach DropEmptyStep.
    GestureTable::Get().For(edit.ObjectView()).Start(*Context(), *object, point, m_dragDisplayObject->GetType());
    m_dragPart = m_dragDisplayObject->GetType();
    PrepareNewObject(object);
    m_objectGrabbed = true;
    MarkLedgerLinesShown();
    const auto song = Song();
    // Pressing an unselected object drops the old selection, so that a drag takes this object
    // alone. Pressing one that is already selected keeps the selection, so that a drag takes all
    // of it.
    if (song && !song->GetSelectList().IsSelected(edit.SharedSelectable().get()) && !HoldsShiftOrControl(keys)) {
        song->GetSelectList().Clear();
    }
    return true;
}

// Grabbed objects and the band share this handler. The tolerance holds back only the drag of an
// object; the band is drawn from the first move on.
bool PointerTool::MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    if (!m_buttonDown) return true;
    auto* state = ViewState();
    // m_dragObject outlives its gesture, since ClearDragState resets only the display object.
    // Without this test a band would snap by the rules of the object dragged before it.
    const auto* snapObject = m_dragDisplayObject ? m_dragObject.get() : nullptr;
    const auto [snapped, coord] =
        m_objectGrabbed ? SnapDragPoint(dc, point)
                        : SnapPoint(dc, point, SnapTypesOf(snapObject), state ? state->current.stave.lock() : nullptr);
    SetCurrentPosition(coord);
    if (m_objectGrabbed) {
        // Within the tolerance neither the image nor m_dragging changes, so a slightly shaky click
        // is still a click at the release.
        if (!IsBeyondTolerance(dc, point)) return true;
        const DeltaPitch delta = m_dragObject ? DeltaPitchOf(*m_dragObject, coord.pitch, true) : 0;
        if (m_dragObject) AnnounceDropPlace(coord);
        (void)MouseMoveHandle(dc, {m_downPos, point, snapped, coord}, delta, keys);
        m_dragging = true;
        return true;
    }
    if (m_dragDisplayObject) return true; // a press on an object its handle refused
    // The old band has to be erased at the corner stored by the previous move, before that corner
    // is overwritten below.
    if (m_bandShown) DrawBand(dc, m_cursorPos.dragPt);
    DrawBand(dc, point);
    m_bandShown = true;
    m_cursorPos.dragPt = point;
    m_cursorPos.pt = snapped;
    m_dragging = true;
    return true;
}

// A move that leaves the pointer at the point last drawn is skipped. Otherwise the insertion
// marker is taken off the page while the image is redrawn, and then put back where it was.
bool PointerTool::MouseMoveHandle(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta, unsigned /*keys*/)
{
    if (!m_objectGrabbed || cursor.dragPt == m_cursorPos.dragPt) return true;
    auto* page = Context() ? Context()->Ports().GetPageWindow() : nullptr;
    const geom::Point<int> marker = page ? page->GetMarkerPoint() : geom::Point<int>{};
    if (page) page->HideMarker();
    ShowUserCursor(dc, cursor, delta);
    if (page) page->PlaceMarker(marker);
    return true;
}

// Replaces the image on the page by one at the new position. The old image is hidden first,
// because HideUserCursor reads m_cursorPos, m_lastCoord and m_lastDeltaPitch, all of which are
// about to be replaced.
void PointerTool::ShowUserCursor(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta)
{
    if (m_shown) {
        if (cursor.dragPt == m_cursorPos.dragPt) return;
        HideUserCursor(dc);
    }
    OpenNotePlayerForNote();
    // Text may be dragged to a place that is no valid score position. For other objects such a
    // place ends the call here, with the old image already hidden and no new one drawn.
    if (!m_dragObject || !EditOf(*m_dragObject).ObjectView().IsText()) {
        m_lastCoord = cursor.coord;
        if (!m_lastCoord.isValid) return;
        m_lastDeltaPitch = delta;
    }
    const auto device = dc.LPtoDP(cursor.pt);
    if (!device) {
        QS_LOG(error) << fmt::format("converting ({}, {}) in LPtoDP", cursor.pt.x, cursor.pt.y);
        return;
    }
    DrawDragImage(dc, cursor, delta);
    ShowLedgerLines(dc, cursor);
    // The position is stored only once the image is really drawn, so that m_shown and m_cursorPos
    // always describe the same image.
    m_shown = true;
    m_cursorPos = cursor;
    m_savedBackground.SetAnchor(*device);
}

// Several selected objects are drawn together by the display list, a single one by the tool
// itself. HideUserCursor makes the same choice again, so a change to the conditions here has to be
// made there too.
void PointerTool::DrawDragImage(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta)
{
    auto* list = DisplayListOf(Context());
    if (m_dragDisplayObject && SelectedCount() > 1 && list) {
        list->DragSelectedObjects(dc, {m_downPos, cursor.dragPt, cursor.pt, m_lastCoord}, delta, m_dragDisplayObject);
        return;
    }
    ScoreCoord coord = cursor.coord;
    // The image stands at the object's own position plus the offset, not at the snapped position.
    // An object whose offset is held at 0 by the group test thus slides sideways at its own
    // height.
    if (m_dragObject) coord.pitch = OwnDisplayPitch(*m_dragObject) + delta;
    const CursorPos image{m_downPos, cursor.dragPt, cursor.pt, coord};
    // A note's image is removed by restoring the pixels beneath it, so they have to be saved
    // before it is drawn. Other images are removed by drawing them a second time.
    if (m_dragObject && EditOf(*m_dragObject).ObjectView().IsNoteLike()) SaveUnderImage(dc, image);
    DrawDisplayObjectImage(dc, image);
}

// The stave the pointer was last over keeps it across the space to the next
// stave, so that an object goes onto its own ledger lines there; but another
// stave's lines, and the quarter space beyond its outer lines that snaps onto
// them, are that stave's: a drag onto them takes the object to it, up or down
// alike. The band the layout gives a stave reaches onto its neighbours' outer
// lines.
std::tuple<geom::Point<int>, ScoreCoord> PointerTool::SnapDragPoint(platform::Dc& dc, geom::Point<int> point) const
{
    auto* state = ViewState();
    const auto types = SnapTypesOf(m_dragObject.get());
    auto snapped = SnapPoint(dc, point, types, state ? state->current.stave.lock() : nullptr);
    const ScoreCoord& coord = std::get<1>(snapped);
    const auto found = coord.stave.lock();
    auto* layout = LayoutOf(Context());
    // On the lines of the stave found, or in their spaces, there is nothing to decide; only a
    // position above or below them can belong to a neighbour.
    if (!coord.isValid || !found || !layout || IsOnStaffLines(coord.pitch)) return snapped;
    const auto device = platform::OutputDeviceTypeOf(dc);
    // Greater positions lie higher on the page, so a point above the middle line asks the previous
    // stave and one below it the next.
    const auto neighbour = coord.pitch > kMiddleLinePitch ? layout->GetPreviousStaveInRuler(device, found)
                                                          : layout->GetNextStaveInRuler(device, found);
    if (!neighbour) return snapped;
    auto over = SnapPoint(dc, point, types, neighbour);
    const ScoreCoord& overCoord = std::get<1>(over);
    // The neighbour wins only if the point falls on its own lines. With the middle line at M, a
    // point at M+9 here that snaps to M-3 on the stave above goes to that stave; if it snaps to
    // M-6 there, it lies between the two and stays on the ledger lines of this one.
    if (overCoord.isValid && overCoord.stave.lock() == neighbour && IsOnStaffLines(overCoord.pitch)) return over;
    return snapped;
}

// A drop place that is invalid or has no living stave is not announced, so no location is sent for
// it.
void PointerTool::AnnounceDropPlace(const ScoreCoord& drop) const
{
    const auto stave = drop.stave.lock();
    if (!drop.isValid || !stave || Notifier() == nullptr || !Context()) return;
    CursorLocation location;
    location.page = Context()->ViewSettings().GetCurrentPage();
    if (const auto flags = Context()->Services().GetControlFlags()) location.isDrum = flags->drumMode;
    location.tick = drop.tick;
    location.staveName = ViewOf(*stave).GetName();
    location.displayPitch = drop.pitch;
    Notifier()->Notify(MessageType::CursorLocation, location);
}

// Undoes ShowUserCursor by the same branch and with the same values that drew the image. It needs
// the grabbed display object and the selection as they were at the drawing, so it has to run
// before ClearDragState and before the selection is changed.
void PointerTool::HideUserCursor(platform::Dc& dc)
{
    if (!m_dragObject || !m_shown) return;
    HideLedgerLines(dc);
    auto* list = DisplayListOf(Context());
    if (m_dragDisplayObject && SelectedCount() > 1 && list) {
        list->DragSelectedObjects(dc, {m_downPos, m_cursorPos.dragPt, m_cursorPos.pt, m_lastCoord}, m_lastDeltaPitch,
                                  m_dragDisplayObject);
    } else if (EditOf(*m_dragObject).ObjectView().IsNoteLike()) {
        RestoreUnderImage(dc);
    } else {
        ScoreCoord coord = m_lastCoord;
        coord.pitch = OwnDisplayPitch(*m_dragObject) + m_lastDeltaPitch;
        DrawDisplayObjectImage(dc, {m_downPos, m_cursorPos.dragPt, m_cursorPos.pt, coord});
    }
    m_shown = false;
}

bool PointerTool::LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    return LButtonUp(dc, point, keys);
}

bool PointerTool::LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    // A release without a press of this tool (the press chose another tool,
    // or went to a double click) only ends what a double click began.
    if (!m_buttonDown) {
        m_doubleClicked = false;
        ClearDragState();
        return true;
    }
    if (m_objectGrabbed) {
        // Both tests are needed: a drag must have begun, and the release must still lie away from
        // the press.
        if (m_dragging && IsBeyondTolerance(dc, point)) {
            LButtonUpHandle(dc, point, keys);
        } else if (const auto song = Song()) {
            // A click: a plain one selects exactly the object.
            HideUserCursor(dc);
            // The image is hidden before this because its removal depends on the number of
            // selected objects. If the selection were cleared first, the image of several objects
            // would be erased as if it were that of one.
            if (!HoldsShiftOrControl(keys)) song->GetSelectList().Clear();
            if (m_dragObject) song->GetSelectList().ToggleObject(EditOf(*m_dragObject).SharedSelectable());
            DropEmptyStep();
        }
    } else if (!m_dragDisplayObject) {
        ReleaseOnPage(dc, point, keys);
    }
    ClearDragState();
    return true;
}

// Ends a press on empty page either as a click, which places the marker, or as a band, which
// selects. A click can still have a small band on the page, and that is erased too.
void PointerTool::ReleaseOnPage(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    bool click = false;
    // The release that belongs to a double click uses up the flag and leaves the marker where it
    // is.
    if (m_doubleClicked) {
        m_doubleClicked = false;
    } else if (!IsBeyondTolerance(dc, point)) {
        auto* page = Context() ? Context()->Ports().GetPageWindow() : nullptr;
        auto* state = ViewState();
        if (page) page->SetMarkerAtPoint(point, state ? state->current.stave.lock() : nullptr);
        click = true;
    }
    if (!m_dragging) return;
    if (m_bandShown) {
        DrawBand(dc, m_cursorPos.dragPt);
        ShowPageNow();
    }
    m_bandShown = false;
    // The pointer may have moved within the tolerance, which drew a band. It is gone by now, and
    // the selection stays untouched.
    if (click) return;
    const auto song = Song();
    auto* list = DisplayListOf(Context());
    if (!song || !list) return;
    // Only Shift adds to the selection here; Ctrl does not, unlike in a click on an object.
    if ((keys & kShift) == 0) song->GetSelectList().Clear();
    // The rectangle ends at the last move's point, and its corners stand in the order of the drag:
    // from (200, 300) to (100, 50), left is 200 and right is 100.
    geom::Rect<int> band{m_downPos.x, m_downPos.y, m_cursorPos.dragPt.x, m_cursorPos.dragPt.y};
    list->SelectObjectsInRect(band);
    (void)ConnectSelected();
}

// Commits a drag. The release point is snapped afresh by the same rule as the moves, and then one
// of three ways is taken: the whole selection, a single note, or the kind's own Finish.
void PointerTool::LButtonUpHandle(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    HideUserCursor(dc);
    const auto [snapped, coord] = SnapDragPoint(dc, point);
    SetCurrentPosition(coord);
    const auto song = Song();
    auto* list = DisplayListOf(Context());
    if (!song || !list || !m_dragObject) return;
    IMusicObjectEdit& dragged = EditOf(*m_dragObject);
    // A drop off the page's lines leaves the objects where they were; so does
    // one of an object that an Undo took out of the song meanwhile, which
    // Redo must bring back as it was.
    if ((!coord.isValid && !dragged.ObjectView().IsText()) || !song->IsInSong(dragged.SharedPersistable())) {
        DropEmptyStep();
        return;
    }
    const CursorPos drop{m_downPos, snapped, snapped, coord};
    auto& selection = song->GetSelectList();
    if (selection.GetCount() > 1) {
        // The group test is off here, so a grabbed sign hands its real offset to the move of the
        // selection, although its own image was drawn with 0.
        MoveSelected(*list, drop, DeltaPitchOf(*m_dragObject, coord.pitch, false));
        return;
    }
    // A dragged single note is moved as a selection of one, so that its
    // connectors follow, and is left unselected.
    if (dragged.ObjectView().GetClassNumber() == classnumber::kNote) {
        // The shared pointer is held across the move, because the object is taken out of the
        // selection again afterwards by its address.
        const auto selectable = dragged.SharedSelectable();
        selection.AddObject(selectable);
        MoveSelected(*list, drop, DeltaPitchOf(*m_dragObject, coord.pitch, false));
        selection.RemoveObject(selectable.get());
        return;
    }
    if (!m_dragDisplayObject) return;
    // The sum can fall below zero at the bottom of the range and is raised to 0 in the call: a
    // pitch of 2 with an offset of -5 gives -3, and 0 is passed on.
    const NotePitch pitch = dragged.ObjectView().GetPitch() + DeltaPitchOf(*m_dragObject, coord.pitch, false);
    GestureTable::Get()
        .For(dragged.ObjectView())
        .Finish(*Context(), *m_dragObject, OutputDeviceType::Screen, {m_downPos, point, snapped, coord},
                std::max(pitch, 0), m_dragDisplayObject);
}

void PointerTool::MoveSelected(DisplayList& list, const CursorPos& drop, DeltaPitch delta)
{
    auto* page = Context()->Ports().GetPageWindow();
    if (page) page->ShowBusyCursor(true);
    MoveSelectedObjects(*Context(), list, drop, delta, m_dragDisplayObject);
    if (page) page->ShowBusyCursor(false);
}

void PointerTool::DropEmptyStep() const
{
    if (auto* undo = UndoManagerOf(Context())) (void)undo->DropEmptyOperation();
}

// m_shown is left alone on purpose of order: clearing it would not take an image off the page, so
// HideUserCursor has to come first, while the display object is still held.
void PointerTool::ClearDragState()
{
    m_dragging = false;
    m_bandShown = false;
    m_objectGrabbed = false;
    m_buttonDown = false;
    m_dragDisplayObject.reset();
}

void PointerTool::UpdateUserCursor(const SignalType& signal)
{
    if (signal != SignalType::BeforePaint || (!m_shown && !m_bandShown)) return;
    auto* page = Context() ? Context()->Ports().GetPageWindow() : nullptr;
    if (page == nullptr) return;
    page->DrawOnPage([this](platform::Dc& dc) {
        HideUserCursor(dc);
        if (m_bandShown) DrawBand(dc, m_cursorPos.dragPt);
        // With the flag down, the next move draws a new band without first erasing one, which
        // would leave a stray band on the freshly painted page.
        m_bandShown = false;
    });
}

// Plain selecting has nothing to connect, and ReleaseOnPage ignores the result.
bool PointerTool::ConnectSelected() { return true; }

// A band is erased only by a second drawing with the same press point, corner and colour, so
// m_downPos must not change while one is shown.
void PointerTool::DrawBand(platform::Dc& dc, geom::Point<int> to) const
{
    if (!Context()) return;
    win::DrawXorDottedRect(dc, {m_downPos.x, m_downPos.y, to.x, to.y}, Context()->ViewSettings().GetHighlightColour());
}

// The flag is set whether or not an object is hit, and lasts until the release that follows, which
// it keeps from moving the marker.
bool PointerTool::LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    m_doubleClicked = true;
    ClickHit(dc, point, &KindGestures::LButtonDblClk, true);
    return true;
}

bool PointerTool::RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    // A right click during a left drag is refused, so that no editor or menu opens over a
    // half-finished drag.
    if (m_buttonDown) return false;
    auto* list = DisplayListOf(Context());
    const auto editObject = [this, point](const std::shared_ptr<IDisplayable>& part, DisplayObjectType type) {
        EditOnRightClick(*Context(), part->GetMusicObject(), type, point);
    };
    if (list && list->FindHit(PickArea(dc, point), editObject)) return true;
    const auto device = dc.LPtoDP(point);
    if (!device) {
        QS_LOG(error) << fmt::format("converting ({}, {}) in LPtoDP", point.x, point.y);
        return false;
    }
    bool onlyTuplets = false;
    // The test for an empty selection matters: all_of is true for an empty range, and the menu
    // would then offer Hide and Show with nothing selected.
    if (const auto song = Song(); song && !song->GetSelectList().IsEmpty()) {
        const auto& objects = song->GetSelectList().GetObjects();
        onlyTuplets = std::ranges::all_of(objects, [](const auto& object) { return object && object->IsTuplet(); });
    }
    if (auto* frame = Context()->Ports().GetFrameWindow())
        frame->ShowContextMenu(ContextMenuItems(onlyTuplets), *device);
    return true;
}

std::vector<std::pair<std::string, int>> PointerTool::ContextMenuItems(bool onlyTupletsSelected)
{
    std::vector<std::pair<std::string, int>> items{
        {"Cut", 24322},
        {"Copy", 24323},
        {"Paste", 24324},
        {"Paste Special", 213},
        {"Clear", 24326},
        {"", 0},
        {"Select All", 210},
        {"Select...", 212},
        {"Deselect All", 211},
        {"", 0},
        {"Edit Selected", kEditSelectedCommand},
        {"", 0},
        {"Beam", 32824},
        {"Tie", 32822},
        {"Slur", 32823},
        {"Tuplet", 32825},
        {"", 0},
        {"Quantise", 310},
        {"Transpose", 311},
        {"Shift", 316},
        {"Compress/Expand", 317},
        {"Auto Layout", 356},
        {"", 0},
        {"Play Selected", 332},
    };
    // The separator goes in together with the two commands, so the shorter menu does not end in an
    // empty line.
    if (onlyTupletsSelected) items.insert(items.end(), {{"", 0}, {"Hide", 220}, {"Show", 221}});
    return items;
}

bool PointerTool::RButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return true; }

bool PointerTool::RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    ClickHit(dc, point, &KindGestures::RButtonDblClk, false);
    return true;
}

// Both double clicks share this path. The gesture comes as a pointer to a virtual member, so the
// call reaches the override of the object's kind. A miss, or a hit on something that is no score
// object, does nothing.
void PointerTool::ClickHit(platform::Dc& dc, geom::Point<int> point, Click click, bool doubleClick) const
{
    auto* list = DisplayListOf(Context());
    const auto pick = PickArea(dc, point);
    const auto hit = !list ? nullptr : doubleClick ? list->DoubleClickHit(pick) : list->HitTest(pick);
    const auto object = hit ? ScoreObjectOf(hit->GetMusicObject()) : nullptr;
    if (object)
        (GestureTable::Get().For(EditOf(*object).ObjectView()).*click)(*Context(), *object, point, hit->GetType());
}

// The tool shares ownership of the object from here on, until another one is prepared.
void PointerTool::PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object)
{
    m_dragObject = object;
    SaveBackground();
}

} // namespace qs
