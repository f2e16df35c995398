#include "qscore/objects/pad.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingplacement.h"

namespace qs {

namespace {

constexpr int kPadClassNumber = 306;

} // namespace

Pad::Pad(const ScoreServices& services, Tick tick, int padSpace)
    : JumpImpl(services, tick, ObjectType::Pad),
      m_padSpace(std::max(padSpace, 0))
{}

int Pad::GetClassNumber() const { return kPadClassNumber; }

std::string Pad::GetTypeName() const { return "Pad"; }

std::map<std::string, std::string> Pad::WriteJson() const
{
    auto json = MusicObjectImpl::WriteJson();
    json["padSpace"] = fmt::format("{}", m_padSpace);
    return json;
}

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
    Stretch(StretchedSpace(cursor));
}

void Pad::Stretch(int padSpace)
{
    if (padSpace == m_padSpace) return;
    BuildUndoObject();
    m_padSpace = std::max(padSpace, 1);
    NotifyRefresh();
}

} // namespace qs
