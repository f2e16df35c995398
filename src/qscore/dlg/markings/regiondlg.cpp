/*
 * Presents the ending's number as a row of radio buttons in a group box, tied to one value in the
 * record.
 */
#include "qscore/dlg/markings/regiondlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qs::dlg {

RegionDlg::RegionDlg(QWidget* parent, RegionArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Repeat Region"),
      m_args(args)
{
    auto* group = new QGroupBox("Number", this);
    auto* row = new QHBoxLayout(group);
    // The order of these labels fixes the order of m_numbers, which the transfer relies on, so
    // reordering them would change what a choice means.
    for (const char* label : {"None", "1", "2", "3", "4"}) {
        auto* button = new QRadioButton(label, group);
        button->setObjectName(label);
        row->addWidget(button);
        m_numbers.push_back(button);
    }
    Form()->addRow(group);
}

void RegionDlg::DoTransferData(TransferDirection direction) { TransferRadio(m_numbers, m_args.number, direction); }

} // namespace qs::dlg
