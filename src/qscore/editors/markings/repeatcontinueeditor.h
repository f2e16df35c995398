#pragma once

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"

namespace qs::dlg {

// Edits the number of a open repeat ending in "Repeat Region".
class RepeatContinueEditor final : public IEditor {
public:
    explicit RepeatContinueEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
