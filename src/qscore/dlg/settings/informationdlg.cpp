/*
 * Builds a form of six text rows and a page number that takes digits only. One transfer method
 * both fills it and reads it back.
 */
#include "qscore/dlg/settings/informationdlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {
namespace {

// The order must match the texts array in DoTransferData, and the count the size of m_texts.
constexpr const char* kLabels[] = {"Song Title",    "Composer",      "User String 1",
                                   "User String 2", "User String 3", "Copyright"};

} // namespace

InformationDlg::InformationDlg(QWidget* parent, InformationArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Information"),
      m_args(args),
      m_startPage(MakeDigitsOnlyEdit(this, "Start page number", ui))
{
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        m_texts[i] = new QLineEdit(this);
        m_texts[i]->setObjectName(kLabels[i]);
        m_texts[i]->setMinimumWidth(320);
        Form()->addRow(kLabels[i], m_texts[i]);
    }
    Form()->addRow("Start page number", m_startPage);
}

void InformationDlg::DoTransferData(TransferDirection direction)
{
    // Pointers rather than copies, so that reading the form writes straight into m_args. Entry 2,
    // userString1, belongs to the row labelled "User String 1".
    std::string* const texts[] = {&m_args.songTitle,   &m_args.composer,    &m_args.userString1,
                                  &m_args.userString2, &m_args.userString3, &m_args.copyright};
    for (std::size_t i = 0; i < m_texts.size(); ++i) TransferText(m_texts[i], *texts[i], direction);
    TransferNumber(m_startPage, m_args.startPageNumber, direction);
}

} // namespace qs::dlg
