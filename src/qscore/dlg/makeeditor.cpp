#include "qscore/dlg/channelpressureeditor.h"
#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/eventeditor.h"
#include "qscore/dlg/ieditor.h"
#include "qscore/dlg/pitchwheeleditor.h"
#include "qscore/dlg/sysexeditor.h"

namespace qs::dlg {

std::unique_ptr<IEditor> EditorContext::MakeEditor(ObjectType type) const
{
    switch (type) {
    // One case per kind with an editor: case ObjectType::Tempo: return std::make_unique<TempoEditor>(*this);
    case ObjectType::Event:
        return std::make_unique<EventEditor>(*this);
    case ObjectType::ChannelPressure:
        return std::make_unique<ChannelPressureEditor>(*this);
    case ObjectType::PitchWheel:
        return std::make_unique<PitchWheelEditor>(*this);
    case ObjectType::SysEx:
        return std::make_unique<SysExEditor>(*this);
    default:
        return nullptr;
    }
}

} // namespace qs::dlg
