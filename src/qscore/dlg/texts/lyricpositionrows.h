#pragma once

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace qs::dlg {

// The rows both lyric dialogs open with: the text, the Y position and the X
// offset followed by the name of the unit it is typed in.
void AddLyricPositionRows(QWidget* dialog, QFormLayout* form, QLineEdit* text, QLineEdit* yPosition, QLineEdit* xOffset,
                          QLabel* units);

} // namespace qs::dlg
