#include "qscore/objects/pad.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

constexpr int kPadClassNumber = 306;

bool ShowsLayoutMarks(const IQSContext& context, OutputDeviceType device)
{
    const DisplayIni* display = context.GetDisplayIni();
    return device == OutputDeviceType::Screen && display != nullptr && display->layoutMarks != 0;
}

} // namespace

Pad::Pad(const ScoreServices& services, Tick tick, int padSpace)
    : JumpImpl(services, tick, ObjectType::Pad),
      m_padSpace(std::max(padSpace, 0))
{}

int Pad::GetClassNumber() const { return kPadClassNumber; }

std::string Pad::GetTypeName() const { return "Pad"; }

std::shared_ptr<IUndoable> Pad::CloneForUndo() const { return std::make_shared<Pad>(*this); }

void Pad::BuildUndoObject() { SaveUndoCopy(); }

void Pad::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    m_padSpace = dynamic_cast<const Pad&>(other).m_padSpace;
}

void Pad::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Pad*>(saved.get()) != nullptr);
}

bool Pad::IsStaveAttribute() const { return true; }

DisplayObjectType Pad::GetDisplayObjectType() const { return DisplayObjectType::Pad; }

void Pad::Start(const geom::Point<int>&, DisplayObjectType part)
{
    StartOperation(part == DisplayObjectType::Pad ? "Move Pad Space" : "Stretch Pad Space");
}

geom::Rect<int> Pad::GetExtents() const
{
    const int gap = m_context->GetLineGap();
    return {-2 * gap, -gap, 2 * gap, gap};
}

std::vector<std::shared_ptr<IDisplayable>> Pad::CreateDisplayObjects(OutputDeviceType device)
{
    if (!ShowsLayoutMarks(*m_context, device)) return {};
    const Layout* layout = m_context->GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(m_tick) : nullptr;
    if (!ruler) return {};
    const int y = ruler->GetTopY() + m_context->GetLineGap();
    const auto x0 = ruler->GetXPos(m_tick, RuleMarkType::AtTick);
    const auto x1 = ruler->GetXPos(m_tick, RuleMarkType::AfterSigns);
    if (!x0 || !x1) {
        QS_LOG(error) << (x0 ? x1.error().text : x0.error().text);
        return {};
    }
    const auto self = shared_from_this();
    const geom::Rect<int> extents = GetExtents();
    return {DisplayObjectFactory::Create({*x0, y}, extents.Offset(*x0, y), self, DisplayObjectType::Pad, ruler, -1),
            DisplayObjectFactory::Create({*x1, y}, extents.Offset(*x1, y), self, DisplayObjectType::PadEnd, ruler, -1)};
}

void Pad::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    if (!LockSong()) return;
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const int gap = m_context->GetLineGap();
    const bool isPad = !displayObject || displayObject->GetType() == DisplayObjectType::Pad;
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    if (isPad) {
        win::DrawPageSymbol(dc, SymbolIndex::ARROWLEFT, {point.x - 2 * gap, point.y + gap});
    } else {
        win::DrawPageSymbol(dc, SymbolIndex::ARROWRIGHT, {point.x, point.y + gap});
    }
}

void Pad::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType part)
{
    if (!cursor.coord.isValid) return;
    const Layout* layout = m_context->GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(cursor.coord.tick) : nullptr;
    if (!ruler) return;
    const int gap = m_context->GetLineGap();
    const int y = ruler->GetTopY() + gap;
    if (part == DisplayObjectType::PadEnd) {
        const auto x = markingplacement::XForTick(m_context, m_tick, RuleMarkType::AtTick);
        if (!x) {
            QS_LOG(error) << x.error().text;
            return;
        }
        markingplacement::DrawDragOutline(dc, m_context,
                                          {std::min(*x, cursor.pt.x), y - gap, std::max(*x, cursor.pt.x), y + gap});
        return;
    }
    const auto x = ruler->GetXPos(cursor.coord.tick, RuleMarkType::AtTick);
    if (!x) return;
    markingplacement::DrawDragOutline(dc, m_context, {*x, y - gap, *x + m_padSpace * (gap / 2), y + gap});
}

int Pad::StretchedSpace(const CursorPos& cursor) const
{
    const int halfGap = std::max(1, m_context->GetLineGap() / 2);
    return (cursor.pt.x - cursor.mouseDownPt.x) / halfGap + m_padSpace;
}

// A drop where no score position is valid leaves the pad as it was.
void Pad::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch,
                 const std::shared_ptr<IDisplayable>& displayObject)
{
    if (IsPlayerPlaying() || !cursor.coord.isValid) return;
    if (!displayObject || displayObject->GetType() == DisplayObjectType::Pad) {
        BuildUndoObject();
        SetTick(cursor.coord.tick);
        return;
    }
    const int stretched = StretchedSpace(cursor);
    if (stretched == m_padSpace) return;
    BuildUndoObject();
    m_padSpace = std::max(stretched, 1);
    NotifyRefresh();
}

} // namespace qs
