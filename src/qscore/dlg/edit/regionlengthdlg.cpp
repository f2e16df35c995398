/*
 * Runs one dialog class under two ids, Insert and Delete, which differ only in their caption. The
 * registered handler unpacks the request, runs the dialog on its record and turns the result into
 * an answer.
 */
#include "qscore/dlg/edit/regionlengthdlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/edit/radiogroup.h"
#include "qscore/editors/framework/transferrequest.h"

namespace qs::dlg {
namespace {

void RegisterUnder(platform::qt::QtUserInteraction& ui, int dialogId, const std::string& caption)
{
    // The caption is copied because the handler outlives this call; ui is held by reference and
    // must still exist when the handler runs.
    ui.RegisterDialog(dialogId, [&ui, caption](QWidget* owner, std::any& record) {
        TransferRequest<RegionLengthArgs>* request = RequestOf<RegionLengthArgs>(record);
        if (request == nullptr || request->record == nullptr) return platform::Answer::Cancel;
        RegionLengthDlg dialog(owner, *request->record, ui, caption);
        // The check is optional. It reads the same record that the dialog fills, and the dialog
        // holding it ends with this handler.
        if (request->check) dialog.SetRecordCheck([request] { return request->check(*request->record); });
        return dialog.Execute() == 1 ? platform::Answer::Ok : platform::Answer::Cancel;
    });
}

} // namespace

RegionLengthDlg::RegionLengthDlg(QWidget* parent, RegionLengthArgs& args, platform::IUserInteraction& ui,
                                 const std::string& caption)
    : TransferDialog(parent, ui, caption),
      m_args(args),
      m_length(new QLineEdit(this)),
      m_staves(MakeRadioRow(this, "Staves", {"Current Stave", "All Staves"}))
{
    m_length->setObjectName("length");
    // The length is carried as text, so it may contain the colons of this pattern, which a
    // digits-only field would refuse.
    m_length->setPlaceholderText("bars:beats:ticks");
    Form()->addRow("Bars", m_length);
    Form()->addRow(m_staves.front()->parentWidget());
}

void RegionLengthDlg::Register(platform::qt::QtUserInteraction& ui)
{
    RegisterUnder(ui, kInsertRegionDialogId, "Insert");
    RegisterUnder(ui, kDeleteRegionDialogId, "Delete");
}

void RegionLengthDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_length, m_args.length, direction);
    TransferRadio(m_staves, m_args.staves, direction);
}

} // namespace qs::dlg
