/*
 * Builds the form for one channel-pressure event and moves its fields between the controls and the
 * caller's record. The constructor only creates and lays out empty controls; their values come
 * from DoTransferData, which runs the same three lines for either direction.
 */
#include "qscore/dlg/events/channelpressuredlg.h"
#include "qscore/dlg/events/eventdialogwidth.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

namespace {

// Wide enough for the longest track and controller names in common use.

} // namespace

ChannelPressureDlg::ChannelPressureDlg(QWidget* parent, ChannelPressureArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Channel Pressure"),
      m_args(args),
      m_beat(new QLineEdit(this)),
      m_pressure(new QLineEdit(this)),
      m_track(new QComboBox(this))
{
    m_beat->setObjectName("beat");
    m_pressure->setObjectName("pressure");
    m_track->setObjectName("track");
    setMinimumWidth(kEventDialogWidth);
    Form()->addRow("Beat", m_beat);
    Form()->addRow("Pressure", m_pressure);
    Form()->addRow("Track", m_track);
}

void ChannelPressureDlg::DoTransferData(TransferDirection direction)
{
    // Beat and pressure stay text in both directions, so nothing is parsed or range-checked here.
    TransferText(m_beat, m_args.beat, direction);
    TransferText(m_pressure, m_args.pressure, direction);
    TransferComboBox(m_track, m_args.track, direction);
}

} // namespace qs::dlg
