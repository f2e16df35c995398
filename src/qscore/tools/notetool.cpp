#include "qscore/tools/notetool.h"

#include <utility>

#include <fmt/format.h>

#include "common/logger.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/placing.h"

namespace qs {

NoteTool::NoteTool(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : MusicToolBase(context, notifier, std::move(warning))
{}

NoteTool::~NoteTool()
{
    // The image must not stay on the page after the tool is gone.
    if (m_shown) DrawOnPage([this](platform::Dc& dc) { HideUserCursor(dc); });
}

int NoteTool::GetToolType() const { return static_cast<int>(MusicToolType::Note); }

void NoteTool::DrawOnPage(const std::function<void(platform::Dc&)>& draw) const
{
    if (auto* page = Context() ? Context()->Ports().GetPageWindow() : nullptr) page->DrawOnPage(draw);
}

std::shared_ptr<IDisplayable>
NoteTool::CreateDisplayObjectForDragging(const std::shared_ptr<MusicObjectImpl>& object) const
{
    // The object as its readers share it, owned with it.
    const std::shared_ptr<IMusicObjectView> view(object, &EditOf(*object).ObjectView());
    QS_LOG(info) << "id " << view->GetId();
    const KindRenderer* renderer = RenderTable::Get().Find(*view);
    const RenderInput* input = RenderInputOf(Context());
    if (renderer != nullptr && input != nullptr) return renderer->CreateDraggingPart(view, *input);
    return DisplayObjectFactory::CreateForDragging(view->GetDisplayObjectType(), view);
}

void NoteTool::PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object)
{
    // A shown image is taken away and comes back at once showing the new object.
    const bool wasShown = m_shown;
    if (wasShown) DrawOnPage([this](platform::Dc& dc) { HideUserCursor(dc); });
    m_dragObject = object;
    m_snapTypes = SnapTypesOf(object.get());
    m_dragDisplayObject = object ? CreateDisplayObjectForDragging(object) : nullptr;
    SaveBackground();
    OpenNotePlayerForNote();
    if (wasShown && m_dragObject) {
        const CursorPos cursor = m_cursorPos;
        DrawOnPage([this, &cursor](platform::Dc& dc) { ShowUserCursor(dc, cursor); });
    }
}

bool NoteTool::MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    if (!m_dragObject) return false;
    if (Context() && Context()->ViewSettings().GetZoomScale() != m_savedZoom) SaveBackground();
    auto* state = ViewState();
    const auto [snapped, coord] = SnapPoint(dc, point, m_snapTypes, state ? state->current.stave.lock() : nullptr);
    SetCurrentPosition(coord);
    if (m_shown && point == m_cursorPos.dragPt) return true;
    HideUserCursor(dc);
    const CursorPos cursor{m_downPos, point, snapped, coord};
    if (IsDragObjectNote() && Context() && Context()->EditSettings().GetPlayNoteWhenDragging()) {
        // Only a new tick or pitch sounds, not every move of the mouse.
        const bool moved = (coord.stave.lock() && coord.pitch != m_lastCoord.pitch) || coord.tick != m_lastCoord.tick;
        if (moved) {
            OpenNotePlayerForNote();
            SoundNote(coord);
        }
    }
    ShowUserCursor(dc, cursor);
    return true;
}

void NoteTool::ShowUserCursor(platform::Dc& dc, const CursorPos& cursor)
{
    if (m_shown) {
        if (cursor.dragPt == m_cursorPos.dragPt) return;
        HideUserCursor(dc);
    }
    OpenNotePlayerForNote();
    m_lastCoord = cursor.coord;
    const auto device = dc.LPtoDP(cursor.pt);
    if (!device) {
        QS_LOG(error) << fmt::format("converting ({}, {}) in LPtoDP", cursor.pt.x, cursor.pt.y);
        return;
    }
    if (m_dragObject && EditOf(*m_dragObject).ObjectView().IsNoteLike()) SaveUnderImage(dc, cursor);
    DrawDisplayObjectImage(dc, cursor);
    ShowLedgerLines(dc, cursor);
    m_shown = true;
    m_cursorPos = cursor;
    m_savedBackground.SetAnchor(*device);
}

void NoteTool::HideUserCursor(platform::Dc& dc)
{
    if (!m_dragObject || !m_shown) return;
    HideLedgerLines(dc);
    if (EditOf(*m_dragObject).ObjectView().IsNoteLike()) {
        RestoreUnderImage(dc);
    } else {
        DrawDisplayObjectImage(dc, {m_downPos, m_cursorPos.dragPt, m_cursorPos.pt, m_lastCoord});
    }
    m_shown = false;
}

bool NoteTool::LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    // Nothing is placed before the image has been drawn once.
    if (!m_lastCoord.stave.lock() || !m_dragObject) return false;
    return PlaceCopy(dc, point);
}

bool NoteTool::PlaceCopy(platform::Dc& dc, geom::Point<int> point)
{
    const auto song = Song();
    auto* layout = LayoutOf(Context());
    if (!song || !layout) return false;
    auto track = TrackToPlaceOn();
    const auto place = layout->PlacementAt(platform::OutputDeviceTypeOf(dc), Context()->PageGeometry().GetLineGap(),
                                           Context()->EditSettings().GetSnap(), m_snapTypes, m_lastCoord.stave.lock(),
                                           point, EditOf(*m_dragObject).ObjectView().GetGroup());
    m_lastCoord = place.coord;
    HideUserCursor(dc);
    // A copy goes only where the click lands on a line of the page and a
    // stave, and on the paper: from the grey beside it the nearest mark of a
    // line is still found, and a sign would be filed where nobody clicked.
    if (!place.coord.isValid || !place.coord.stave.lock() || !IsOnPaper(point)) return false;
    // A song without tracks would keep a note or text only until it is saved.
    const bool keptByTrack = IsKeptByTrack(EditOf(*m_dragObject).Persistable());
    if (!track && keptByTrack) return false;
    // A locked track takes nothing new: the copy's setters would leave its
    // pitch and place as the palette had them, and it would land elsewhere.
    if (track && keptByTrack && ScoreObjectOwners::IsLocked(track)) return false;
    const auto [edited, confirmed] = EditedCopy(place, track);
    if (!confirmed) return false;
    MusicObjectImpl& original = edited ? *edited : *m_dragObject;
    // A position and a track chosen in the editor stand over the click's and
    // the current track: the dialog showed them as the copy's own.
    ClickPlacement filed = place;
    if (edited) {
        filed.coord.tick = EditOf(*edited).ObjectView().GetTick();
        if (auto chosen = EditOf(*edited).ObjectView().GetTrack()) track = std::move(chosen);
        if (keptByTrack && ScoreObjectOwners::IsLocked(track)) return false;
    }
    // The click is the whole edit: its step ends with it, so that the page
    // shows the copy as the click returns. A copy filed by the model ends its
    // step itself; a kind placed in its own way leaves its step to the tool.
    if (GestureTable::Get().For(EditOf(original).ObjectView()).Place(*Context(), original, point, filed, track)) {
        if (auto* undo = UndoManagerOf(Context())) undo->GetUndo().EndStep();
    }
    return true;
}

std::pair<std::shared_ptr<MusicObjectImpl>, bool> NoteTool::EditedCopy(const ClickPlacement& place,
                                                                       const std::shared_ptr<Track>& track) const
{
    // Only a kind's own editor runs on an object about to be placed.
    const ObjectKind* kind = ObjectKinds::ByType(EditOf(*m_dragObject).ObjectView().GetObjectType());
    auto* frame = Context()->Ports().GetFrameWindow();
    if (kind == nullptr || kind->makeEditor == nullptr || frame == nullptr) return {nullptr, true};
    auto copy = placing::UnfiledCopy(*m_dragObject, place, track);
    if (!copy || !EditOf(*copy).ObjectView().IsValid()) return {copy, copy != nullptr};
    // The image taken off the page goes off the screen too before the dialog
    // opens: an outline or a line drawn not-XOR would stay there until it closes.
    ShowPageNow();
    // Not on the page yet, the copy has no part to point at.
    const auto edited = frame->Edit(*copy, std::nullopt);
    return {copy, !edited || *edited};
}

bool NoteTool::RButtonDown(platform::Dc& dc, geom::Point<int> /*point*/, unsigned /*keys*/)
{
    if (m_dragObject) HideUserCursor(dc);
    return true;
}

void NoteTool::UpdateUserCursor(const SignalType& signal)
{
    if (signal == SignalType::BeforePaint) {
        DrawOnPage([this](platform::Dc& dc) { HideUserCursor(dc); });
    } else if (signal == SignalType::AfterPaint && !m_dragObject) {
        QS_LOG(warning) << "cannot call ShowUserCursor - m_dragObject is  null";
    }
}

} // namespace qs
