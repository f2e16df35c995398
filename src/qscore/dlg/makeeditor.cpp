#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/ieditor.h"

namespace qs::dlg {

std::unique_ptr<IEditor> EditorContext::MakeEditor(ObjectType type) const
{
    switch (type) {
    // One case per kind with an editor: case ObjectType::Tempo: return std::make_unique<TempoEditor>(*this);
    default:
        return nullptr;
    }
}

} // namespace qs::dlg
