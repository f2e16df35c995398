/*
 * Lets the user fill in a ScaleRegionArgs: a factor, a start position, a relative flag, a reach
 * and a stave. The constructor builds the controls and lays them out in the base class's form.
 * DoTransferData then moves each value between its control and m_args, the direction deciding
 * which side is written. The controls hold the values during editing, so this class changes the
 * caller's args only in a transfer.
 */
#include "qscore/dlg/markings/scaleregiondlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "qscore/dlg/framework/digitsonlyedit.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/filtervalidator.h"

namespace qs::dlg {

ScaleRegionDlg::ScaleRegionDlg(QWidget* parent, ScaleRegionArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Custom Space"),
      m_args(args),
      m_factor(MakeDigitsOnlyEdit(this, "factor", ui)),
      m_bar(new QLineEdit(this)),
      m_isRelative(new QCheckBox("Relative to global width", this)),
      m_stave(new QComboBox(this))
{
    m_bar->setObjectName("bar");
    m_isRelative->setObjectName("isRelative");
    m_stave->setObjectName("stave");
    // The start is a position, bar:beat:tick: digits and their colons.
    ValidatorAdaptor::Install(m_bar, std::make_shared<FilterValidator>("0123456789:"), ui);
    Form()->addRow("Factor", m_factor);
    Form()->addRow("Bar", m_bar);
    Form()->addRow(m_isRelative);
    auto* reach = new QGroupBox(this);
    auto* column = new QVBoxLayout(reach);
    for (const char* label : {"To end of bar", "To end of line", "To end of score"}) {
        // Having the group box as their common parent makes the buttons exclude one another.
        auto* button = new QRadioButton(label, reach);
        button->setObjectName(label);
        column->addWidget(button);
        // The order of these pushes is the order TransferRadio gets: end of bar, of line, of
        // score.
        m_appliesTo.push_back(button);
    }
    Form()->addRow(reach);
    Form()->addRow("Stave", m_stave);
}

void ScaleRegionDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_factor, m_args.factor, direction);
    TransferText(m_bar, m_args.bar, direction);
    TransferCheckBox(m_isRelative, m_args.isRelative, direction);
    TransferRadio(m_appliesTo, m_args.appliesTo, direction);
    TransferComboBox(m_stave, m_args.stave, direction);
}

} // namespace qs::dlg
