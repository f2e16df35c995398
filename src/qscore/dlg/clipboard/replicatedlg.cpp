/*
 * Edits the three numbers of a ReplicateArgs through digit fields. DoTransferData is the single
 * place where fields and record meet, and the direction decides which side is written.
 */
#include "qscore/dlg/clipboard/replicatedlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include <memory>
#include <utility>

#include "qscore/dlg/framework/digitsonlyedit.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/rangevalidator.h"

namespace qs::dlg {

ReplicateDlg::ReplicateDlg(QWidget* parent, ReplicateArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Replicate"),
      m_args(args),
      m_bars(MakeDigitsOnlyEdit(this, "bars", ui)),
      m_beats(MakeDigitsOnlyEdit(this, "beats", ui)),
      m_count(MakeDigitsOnlyEdit(this, "count", ui))
{
    Form()->addRow("Bars:", m_bars);
    Form()->addRow("Beats:", m_beats);
    Form()->addRow("Count:", m_count);
    // The count also gets a range, from 0 to kMostReplicateCopies inclusive; bars and beats get no
    // upper limit here.
    ValidatorAdaptor::Install(m_count, std::make_shared<RangeValidator>(std::pair{0, kMostReplicateCopies}), ui);
}

void ReplicateDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_bars, m_args.bars, direction);
    TransferNumber(m_beats, m_args.beats, direction);
    TransferNumber(m_count, m_args.count, direction);
}

} // namespace qs::dlg
