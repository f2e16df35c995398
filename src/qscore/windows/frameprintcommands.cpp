// The main window's printing commands: Print, Printer setup and Page setup,
// all over one printer that the window keeps, so that the printer and paper
// chosen in the setups are the ones Print uses.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "common/logger.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/dlg/settings/printdialogs.h"
#include "qscore/editors/settings/pagesetupeditor.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/windows/printout.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

// Page units (fiftieths of a millimetre) in a millimetre.
constexpr double kUnitsPerMillimetre = 50.0;

double Millimetres(int units) { return units / kUnitsPerMillimetre; }

} // namespace

void QSFrameWindow::AddPrintCommands()
{
    const auto hasSong = [this] { return SongOf(m_context) != nullptr; };
    m_commands.Add(24337, {"&Print...", "", [this] { CMPrint(); }, hasSong});
    // The id older tool bars printed with.
    m_commands.Add(2005, *m_commands.Find(24337));
    m_commands.Add(115, {"P&rinter setup...", "", [this] { CMPrinterSetup(); }});
    m_commands.Add(114, {"Page se&tup...", "", [this] { CMPageSetup(); }});
}

QPrinter& QSFrameWindow::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer the song can still be printed to a PDF file.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) m_printer->setOutputFormat(QPrinter::PdfFormat);
    }
    return *m_printer;
}

void QSFrameWindow::CMPrint()
{
    if (!SongOf(m_context)) return;
    // The printer may hold another song's paper, or what an earlier print
    // dialog chose: each print starts on this song's.
    GivePrinterSongPaper();
    QPrinter& printer = Printer();
    const std::string caption = LoadProgramString(ProductCaptionStringId);
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid()) {
        m_interaction->MessageBox(caption, "No printer is available. The song can be printed to a PDF file instead.",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Information);
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    Printout printout(m_context, Page());
    const int pages = printout.PageCount();
    // Counting the pages laid them out on the screen's lines: the page shown,
    // behind the dialog too, is built again from its own.
    RebuildPage();
    dlg::PrintDialogRequest request{&printer, pages};
    if (m_interaction->RunDialog(dlg::kPrintDialogId, &request) != platform::Answer::Ok) return;
    int first = 1;
    int last = request.pageCount;
    if (printer.printRange() == QPrinter::PageRange) {
        first = std::max(printer.fromPage(), 1);
        last = std::min(printer.toPage(), request.pageCount);
    }
    if (!printout.Print(printer, first, last)) {
        m_interaction->MessageBox(caption, "The song could not be printed.", platform::MessageButtons::Ok,
                                  platform::MessageIcon::Error);
    }
}

void QSFrameWindow::CMPrinterSetup()
{
    dlg::PrintDialogRequest request{&Printer(), 1};
    (void)m_interaction->RunDialog(dlg::kPrinterSetupDialogId, &request);
}

void QSFrameWindow::CMPageSetup()
{
    IPageSize* size = m_context.PageGeometry().GetPageSize();
    if (size == nullptr) return;
    RunSongFileSettingsCommand([&] { return dlg::RunPageSetup(*size, m_context.PageGeometry(), *m_interaction); });
    GivePrinterSongPaper();
}

void QSFrameWindow::GivePrinterSongPaper()
{
    const IPageSize* size = m_context.PageGeometry().GetPageSize();
    if (size == nullptr) return;
    const auto paper = size->GetPaperSize();
    const auto margins = size->GetMargins();
    // A paper size is named upright and turned by the orientation: a wide
    // size given as it stands is a custom paper, which the print dialog
    // replaces with its own upright one. Taken exactly: a paper near a
    // standard size would otherwise be printed on that size.
    const bool landscape = paper.cx > paper.cy;
    const QSizeF upright(Millimetres(std::min(paper.cx, paper.cy)), Millimetres(std::max(paper.cx, paper.cy)));
    const QPageSize pageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QMarginsF pageMargins(Millimetres(margins.left), Millimetres(margins.top), Millimetres(margins.right),
                                Millimetres(margins.bottom));
    QPageLayout layout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, pageMargins,
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    if (!Printer().setPageLayout(layout)) QS_LOG(error) << "printing: the printer refused the song's paper";
}

} // namespace qs
