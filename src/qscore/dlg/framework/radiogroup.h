#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace qs::dlg {

// A framed group of radio buttons, one checked at a time, laid out in the
// order given (which is the order of their indexes in the record).
struct RadioGroup {
    QGroupBox* box;
    std::vector<QRadioButton*> buttons;
};
[[nodiscard]] RadioGroup MakeRadioGroup(QWidget* parent, const QString& title, std::initializer_list<const char*> texts,
                                        bool horizontal = false);

} // namespace qs::dlg
