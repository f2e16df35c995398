/*
 * Builds the form for one pitch-wheel event and moves four fields between its controls and the
 * caller's record. The controls start empty and are filled when DoTransferData runs with Set; Get
 * copies them back through the same lines.
 */
#include "qscore/dlg/events/pitchwheeldlg.h"
#include "qscore/dlg/events/eventdialogwidth.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

namespace {

// Wide enough for the longest track and controller names in common use.

} // namespace

PitchWheelDlg::PitchWheelDlg(QWidget* parent, PitchWheelArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Pitch Wheel"),
      m_args(args),
      m_beat(new QLineEdit(this)),
      m_data1(new QLineEdit(this)),
      m_data2(new QLineEdit(this)),
      m_track(new QComboBox(this))
{
    m_beat->setObjectName("beat");
    m_data1->setObjectName("data1");
    m_data2->setObjectName("data2");
    m_track->setObjectName("track");
    setMinimumWidth(kEventDialogWidth);
    Form()->addRow("Beat", m_beat);
    Form()->addRow("Data 1", m_data1);
    Form()->addRow("Data 2", m_data2);
    Form()->addRow("Track", m_track);
}

void PitchWheelDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_beat, m_args.beat, direction);
    // The two data values travel as separate texts; they are neither joined into one number nor
    // range-checked here.
    TransferText(m_data1, m_args.data1, direction);
    TransferText(m_data2, m_args.data2, direction);
    TransferComboBox(m_track, m_args.track, direction);
}

} // namespace qs::dlg
