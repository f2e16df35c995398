#pragma once

#include <initializer_list>
#include <vector>

class QRadioButton;
class QString;
class QWidget;

namespace qs::dlg {

// A framed row of radio buttons under a title, added to the parent's form;
// each button is named by its label so that tests find it.
[[nodiscard]] std::vector<QRadioButton*> MakeRadioRow(QWidget* parent, const QString& title,
                                                      std::initializer_list<const char*> labels);

} // namespace qs::dlg
