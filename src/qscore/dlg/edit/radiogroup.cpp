/*
 * Builds a titled group box with one radio button per label and returns the buttons in label
 * order. Sharing the box as parent makes them exclusive; placing the box in a layout is left to
 * the caller.
 */
#include "qscore/dlg/edit/radiogroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qs::dlg {

std::vector<QRadioButton*> MakeRadioRow(QWidget* parent, const QString& title,
                                        std::initializer_list<const char*> labels)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(title);
    auto* row = new QHBoxLayout(group);
    std::vector<QRadioButton*> buttons;
    for (const char* label : labels) {
        auto* button = new QRadioButton(QString::fromUtf8(label), group);
        button->setObjectName(QString::fromUtf8(label));
        row->addWidget(button);
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace qs::dlg
