/*
 * Edits an ornament's stave, track and horizontal offset, taking the title, the unit label and the
 * offset's limit from the record.
 */
#include "qscore/dlg/markings/ornamentdlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/doublerangevalidator.h"

namespace qs::dlg {

OrnamentDlg::OrnamentDlg(QWidget* parent, OrnamentArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, args.caption),
      m_args(args),
      m_stave(new QComboBox(this)),
      m_track(new QComboBox(this)),
      m_xOffset(new QLineEdit(this)),
      m_units(new QLabel("Units", this))
{
    Form()->addRow("Stave", m_stave);
    Form()->addRow("Track", m_track);
    auto* offset = new QHBoxLayout;
    offset->addWidget(m_xOffset);
    offset->addWidget(m_units);
    // This row's field is a layout, so the form cannot link the label itself; the buddy is set by
    // hand for Alt+X to work.
    auto* label = new QLabel("&X Offset", this);
    label->setBuddy(m_xOffset);
    Form()->addRow(label, offset);
}

void OrnamentDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_stave, m_args.stave, direction);
    TransferComboBox(m_track, m_args.track, direction);
    TransferText(m_xOffset, m_args.xOffset, direction);
    TransferText(m_units, m_args.units, direction);
    // The range comes from the record: a largestOffset of 50 allows -50 to 50. This runs in both
    // directions, but Install deletes the previous adaptor, so they don't pile up.
    ValidatorAdaptor::Install(m_xOffset,
                              std::make_shared<DoubleRangeValidator>(-m_args.largestOffset, m_args.largestOffset),
                              UserInteraction());
}

} // namespace qs::dlg
