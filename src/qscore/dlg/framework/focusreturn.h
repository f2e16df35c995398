#pragma once

class QWidget;

namespace qs::dlg {

// Gives the field the focus once the message about its value has closed and
// the dialog is active again; nothing when the field is gone by then.
void ReturnFocusTo(QWidget* field);

} // namespace qs::dlg
