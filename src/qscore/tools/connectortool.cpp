/*
 * Joins two objects by a drag: the press keeps the first object and the start point, each move
 * redraws a dotted line, and the release removes the line, looks for an object under the mouse and
 * hands it to the derived tool's ConnectTo. The kind's two function pointers decide where a
 * connection may start and end. While m_lineDrawn is true a line is on the screen and m_cursorPos
 * holds its end, so that the same line can be drawn again to erase it.
 */
#include "qscore/tools/connectortool.h"

#include <utility>

#include "platform/dc.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

// Ties, slurs and beams each keep their side in their own class.
template <class Connector>
bool Turn(const std::shared_ptr<ITieable>& made)
{
    const auto connector = std::dynamic_pointer_cast<Connector>(made);
    // 0 becomes 1, and every other value becomes 0.
    if (connector) connector->SetOrientation(connector->GetOrientation() == 0 ? 1 : 0);
    return connector != nullptr;
}

} // namespace

ConnectorTool::ConnectorTool(IQSContext* context, INotifier* notifier, WarningFunction warning, const Kind& kind)
    : PointerTool(context, notifier, std::move(warning)),
      m_kind(kind)
{}

bool ConnectorTool::RButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool ConnectorTool::LButtonDownHandle(platform::Dc& /*dc*/, geom::Point<int> point, unsigned /*keys*/)
{
    // The cast gives null for an object that cannot be tied, which is refused with the same
    // message; m_first then keeps its earlier value.
    auto object = std::dynamic_pointer_cast<ITieable>(m_dragDisplayObject->GetMusicObject());
    if (!object || !m_kind.mayStartAt(*object)) {
        Refuse(m_kind.refusalAtPress);
        return false;
    }
    m_first = std::move(object);
    m_startPoint = point;
    SetObjectGrabbed(true);
    return true;
}

bool ConnectorTool::MouseMoveHandle(platform::Dc& dc, const CursorPos& cursor, DeltaPitch /*delta*/, unsigned /*keys*/)
{
    // A second XOR pass over the old line removes it, so this must come before m_cursorPos takes
    // the new end.
    if (m_lineDrawn) DrawLine(dc, m_cursorPos.dragPt);
    DrawLine(dc, cursor.dragPt);
    m_cursorPos = cursor;
    m_lineDrawn = true;
    return true;
}

void ConnectorTool::HideUserCursor(platform::Dc& dc)
{
    // With no line on the screen, the XOR pass would draw one instead of erasing it.
    if (!m_lineDrawn) return;
    DrawLine(dc, m_cursorPos.dragPt);
    m_lineDrawn = false;
}

void ConnectorTool::LButtonUpHandle(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    HideUserCursor(dc);
    ShowPageNow();
    auto* list = DisplayListOf(Context());
    const auto hit = list ? list->HitTest(PickArea(dc, point)) : nullptr;
    // A release on empty paper ends without a message; only an unsuitable object is refused aloud.
    if (!hit) return;
    const auto found = std::dynamic_pointer_cast<ITieable>(hit->GetMusicObject());
    if (!found || !m_kind.mayEndAt(*found)) {
        Refuse(m_kind.refusalAtRelease);
        return;
    }
    ConnectTo(found);
    // A connection refused, or whose warning was answered No, leaves no step.
    DropEmptyStep();
}

void ConnectorTool::DrawLine(platform::Dc& dc, geom::Point<int> to) const
{
    if (!Context()) return;
    win::DrawXorDottedLine(dc, {m_startPoint.x, m_startPoint.y, to.x, to.y},
                           Context()->ViewSettings().GetHighlightColour());
}

// A refusal names the program alone, not the song's window: it is about the
// tool, whichever song is open.
void ConnectorTool::Refuse(int stringId) const
{
    // An exclamation mark and OK.
    constexpr int kRefusalStyle = 0x30;
    if (auto* frame = Context() ? Context()->Ports().GetFrameWindow() : nullptr)
        frame->ShowStringMessage(stringId, kRefusalStyle);
}

void ConnectorTool::OrderByTick()
{
    // Equal ticks keep the order of the drag, and nothing is swapped while either object is
    // missing.
    if (m_first && m_second && m_second->GetTick() < m_first->GetTick()) std::swap(m_first, m_second);
}

void ConnectorTool::OpenStep(const std::string& caption) const
{
    if (const auto song = Song()) song->StartNewOperation(caption, ISong::kOpenOperation);
}

void ConnectorTool::TurnIfInverted(const std::shared_ptr<ITieable>& made) const
{
    // The || stops at the first class that fits, so a connector is turned once, and a null one is
    // left alone.
    if (IsInverted()) (void)(Turn<TieImpl>(made) || Turn<Beam>(made));
}

} // namespace qs
