#include "qscore/windows/printout.h"

#include <QPrinter>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "common/logger.h"
#include "platform/qt/printpages.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songqueries.h"

namespace qs {

namespace {

// The copies the program draws itself: a PDF file has each page once unless
// its pages are written again, and a printer that cannot print copies
// leaves them to the program. A printer that can is told the count and
// gets the pages once.
int CopiesToDraw(const QPrinter& printer)
{
    const bool drawn = printer.outputFormat() == QPrinter::PdfFormat || !printer.supportsMultipleCopies();
    return drawn ? std::max(printer.copyCount(), 1) : 1;
}

// The pages in the order they are drawn: collated copies go through the
// pages once per copy, others give each page that many times in a row.
std::vector<int> PageOrder(int first, int last, int copies, bool collate)
{
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>((last - first + 1) * copies));
    for (int round = 0; round < (collate ? copies : 1); ++round) {
        for (int page = first; page <= last; ++page) order.insert(order.end(), collate ? 1 : copies, page);
    }
    return order;
}

} // namespace

Printout::Printout(IQSContext& context, PageWindow& page)
    : m_context(context),
      m_page(page),
      m_screenPage(context.ViewSettings().GetCurrentPage())
{}

Printout::~Printout()
{
    if (auto* details = PageDetailsOf(m_context)) details->GotoPage(OutputDeviceType::Screen, m_screenPage);
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    m_page.Invalidate(false);
}

int Printout::PageCount() const
{
    const auto song = SongOf(m_context);
    auto* details = PageDetailsOf(m_context);
    if (!song || details == nullptr) return 0;
    // A tempo, time signature or repeat after the last note is printed too;
    // a play marker is no music, and empty pages up to it are not printed.
    const Tick end = std::max({LastTickOf(song->GetGlobalList()), song->GetSongEnd(), Tick{0}});
    // Counted as the printer lays the pages out, which may show staves the
    // screen hides; every stave group of the last bars is printed.
    const int music = details->PagesNeeded(OutputDeviceType::Printer, end);
    return std::max({music, HighestTextPage(song->GetTextList()), 1});
}

bool Printout::Print(QPrinter& printer, int first, int last)
{
    if (PageDetailsOf(m_context) == nullptr || DisplayListOf(m_context) == nullptr || first > last) return false;
    const std::vector<int> order = PageOrder(first, last, CopiesToDraw(printer), printer.collateCopies());
    const auto printed = platform::qt::PrintPages(printer, [&](platform::Dc& dc, const std::function<bool()>& newPage) {
        return PrintPages(dc, order, newPage);
    });
    if (!printed) QS_LOG(error) << "printing: " << printed.error().text;
    return printed.has_value();
}

bool Printout::PrintPages(platform::Dc& dc, const std::vector<int>& order, const std::function<bool()>& newPage)
{
    auto* details = PageDetailsOf(m_context);
    auto* list = DisplayListOf(m_context);
    // Printing files nothing: every page reads the song's marks gathered once.
    const auto song = SongOf(m_context);
    std::optional<PageMarkScopes> marks;
    if (song) marks.emplace(*song);
    bool firstPage = true;
    for (const int page : order) {
        if (!std::exchange(firstPage, false) && !newPage()) return false;
        details->GotoPage(OutputDeviceType::Printer, page);
        const int level = dc.SaveDc();
        m_page.SetupPrinterDC(dc);
        m_page.DoPage(dc);
        list->ShowObjects(dc);
        dc.RestoreDc(level);
    }
    return true;
}

} // namespace qs
