// Template of a score object's source: copy to src/qscore/objects/<kind>.cpp
// beside widget.h and replace Widget, widget and the field.

#include "qscore/objects/widget.h"

#include "common/error.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"

namespace qs {

// The base's arguments: no track or stave (a sign of every stave), the tick,
// no pitch, the kind's type.
Widget::Widget(const ScoreServices& services, Tick tick, int size)
    : MusicObjectImpl(services, {}, {}, tick, -1, kType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0,
                      MusicObjectLinks{}, false),
      m_size(size)
{}

std::shared_ptr<Widget> MakeWidget(const ScoreServices& services, Tick tick, int size)
{
    return std::make_shared<Widget>(services, tick, size);
}

bool Widget::IsValidSize(int size) { return size > 0; }

int Widget::GetListType() const { return kGlobalList; }

// The kinds' records and the tables built from them know the kind by it.
int Widget::GetClassNumber() const { return kClassNumber; }

// The kind's name in logs and in the undo step that places it ("Add Widget").
std::string Widget::GetTypeName() const { return "Widget"; }

DisplayObjectType Widget::GetDisplayObjectType() const { return kDisplayType; }

std::shared_ptr<IUndoable> Widget::CloneForUndo() const { return std::make_shared<Widget>(*this); }

void Widget::BuildUndoObject() { SaveUndoCopy(); }

// Copy every field of the kind, then the base's.
void Widget::CopyFrom(const IPersistable& other)
{
    m_size = dynamic_cast<const Widget&>(other).m_size;
    MusicObjectImpl::CopyFrom(other);
}

void Widget::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Widget*>(saved.get()) != nullptr);
}

bool Widget::SetSize(int size)
{
    if (!IsValidSize(size)) return false;
    EditField(size, m_size);
    return true;
}

// The box the part covers around its position, in page units.
geom::Rect<int> Widget::GetExtents() const
{
    const int gap = m_context->PageGeometry().GetLineGap();
    return {-gap, -gap, gap, gap};
}

// The x of the tick on its line, between the line's marks.
std::expected<int, Error> Widget::FindXPos() const
{
    const Layout* layout = LayoutOf(m_context);
    if (layout == nullptr) return ErrorResult("Widget: no layout");
    return layout->GetXPosForTick(m_tick, GetRuleMarkType());
}

// One line gap below the top of its line (a marking may use markingplacement's helpers).
std::expected<int, Error> Widget::FindPos(OutputDeviceType) const
{
    const Layout* layout = LayoutOf(m_context);
    if (layout == nullptr || !layout->GetRulerForTick(m_tick)) return ErrorResult("Widget: no line holds the tick");
    return layout->GetRulerTopForTick(m_tick) + m_context->PageGeometry().GetLineGap();
}

} // namespace qs
