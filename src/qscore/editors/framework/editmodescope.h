#pragma once

#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"

namespace qs::dlg {

// Sets the context's edit mode for as long as an edit applies, and back to
// none after, however the edit ends.
class EditModeScope {
public:
    EditModeScope(IEditSettings& context, EditMode mode) : m_context(context) { m_context.SetEditMode(mode); }
    ~EditModeScope() { m_context.SetEditMode(EditMode::Null); }
    EditModeScope(const EditModeScope&) = delete;
    EditModeScope& operator=(const EditModeScope&) = delete;

private:
    IEditSettings& m_context;
};

} // namespace qs::dlg
