// Template of a score object's source: copy to src/qscore/objects/<kind>.cpp
// beside widget.h and replace Widget, widget and the field.

#include "qscore/objects/widget.h"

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

} // namespace qs
