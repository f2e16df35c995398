#include "qscore/dlg/events/midieventdlg.h"
#include "qscore/dlg/events/eventdialogwidth.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

namespace {

// Wide enough for the longest track and controller names in common use.

} // namespace

MidiEventDlg::MidiEventDlg(QWidget* parent, MidiEventArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "MIDI Event"),
      m_args(args),
      m_beat(new QLineEdit(this)),
      m_value(new QLineEdit(this)),
      m_track(new QComboBox(this)),
      m_event(new QComboBox(this))
{
    m_beat->setObjectName("beat");
    m_value->setObjectName("value");
    m_track->setObjectName("track");
    m_event->setObjectName("event");
    setMinimumWidth(kEventDialogWidth);
    Form()->addRow("Beat", m_beat);
    Form()->addRow("Value", m_value);
    Form()->addRow("Track", m_track);
    Form()->addRow("Event", m_event);
    // 128 controllers: show a good part of the list at once.
    m_event->setMaxVisibleItems(20);
}

void MidiEventDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_beat, m_args.beat, direction);
    TransferText(m_value, m_args.value, direction);
    TransferComboBox(m_track, m_args.track, direction);
    TransferComboBox(m_event, m_args.event, direction);
}

} // namespace qs::dlg
