/*
 * Builds a titled box of radio buttons and returns it with the buttons in the order of their
 * texts.
 */
#include "qscore/dlg/framework/radiogroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qs::dlg {

RadioGroup MakeRadioGroup(QWidget* parent, const QString& title, std::initializer_list<const char*> texts,
                          bool horizontal)
{
    RadioGroup group{new QGroupBox(title, parent), {}};
    // Named by their texts, so that tests find them.
    group.box->setObjectName(title);
    // The casts give both branches one type, which the conditional operator needs.
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(group.box))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(group.box));
    for (const char* text : texts) {
        // Buttons sharing a parent exclude one another, so parenting them to the box keeps several
        // groups in one dialog independent.
        auto* button = new QRadioButton(QString::fromUtf8(text), group.box);
        button->setObjectName(QString::fromUtf8(text));
        layout->addWidget(button);
        group.buttons.push_back(button);
    }
    return group;
}

} // namespace qs::dlg
