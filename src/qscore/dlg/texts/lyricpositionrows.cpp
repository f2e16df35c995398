/*
 * Names the three lyric fields and lays them out as form rows, so that both dialogs share object
 * names and labels.
 */
#include "qscore/dlg/texts/lyricpositionrows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qs::dlg {

void AddLyricPositionRows(QWidget* dialog, QFormLayout* form, QLineEdit* text, QLineEdit* yPosition, QLineEdit* xOffset,
                          QLabel* units)
{
    text->setObjectName("text");
    yPosition->setObjectName("yPosition");
    xOffset->setObjectName("xOffset");
    form->addRow("Text", text);
    auto* y = new QLabel("&Y Position", dialog);
    y->setBuddy(yPosition);
    form->addRow(y, yPosition);
    auto* offset = new QHBoxLayout;
    offset->addWidget(xOffset);
    offset->addWidget(units);
    // The row's field is a layout, which QFormLayout cannot make a buddy, so the label is tied to
    // xOffset by hand for Alt+X to work.
    auto* x = new QLabel("&X Offset", dialog);
    x->setBuddy(xOffset);
    form->addRow(x, offset);
}

} // namespace qs::dlg
