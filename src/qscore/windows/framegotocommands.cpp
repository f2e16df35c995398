// The main window's page commands: to the first page, to the last page, and
// one page back or on.
#include <QScrollBar>

#include <algorithm>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songqueries.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {

void QSFrameWindow::AddGotoCommands()
{
    // Their keys work, and the menu names none of them.
    m_commands.Add(541, {"Goto &Start", "", [this] { CMGotoStart(); }, {}, false, {}, {}, true});
    m_commands.Add(542, {"Goto &End", "", [this] { CMGotoEnd(); }, {}, false, {}, {}, true});
    // The status bar's page buttons.
    m_commands.Add(6074, {"", "", [this] { CMPreviousPage(); }});
    m_commands.Add(6075, {"", "", [this] { CMNextPage(); }});
}

void QSFrameWindow::LayOutScreenPage(int page)
{
    if (auto* details = PageDetailsOf(m_context)) details->GotoPage(OutputDeviceType::Screen, page);
}

void QSFrameWindow::RebuildPage()
{
    // The page is built again from the page now current when it is next painted.
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    Page().Invalidate(false);
}

void QSFrameWindow::CMGotoStart()
{
    if (m_context.ViewSettings().GetCurrentPage() > 1) LayOutScreenPage(1);
    Page().verticalScrollBar()->setValue(0);
    RebuildPage();
}

int QSFrameWindow::LastScreenPage() const
{
    const auto song = SongOf(m_context);
    auto* details = PageDetailsOf(m_context);
    if (!song || details == nullptr) return 1;
    const Tick end = song->GetSongEnd();
    const int page = end < 0 ? 1 : details->FindPageForTick(OutputDeviceType::Screen, end);
    // A text may be placed on a page after the last page of music.
    return std::max({page, HighestTextPage(song->GetTextList()), 1});
}

void QSFrameWindow::CMGotoEnd()
{
    if (!SongOf(m_context) || PageDetailsOf(m_context) == nullptr) return;
    LayOutScreenPage(LastScreenPage());
    auto* scroll = Page().verticalScrollBar();
    scroll->setValue(scroll->maximum());
    RebuildPage();
}

void QSFrameWindow::CMPreviousPage()
{
    if (m_context.ViewSettings().GetCurrentPage() >= 2) LayOutScreenPage(m_context.ViewSettings().GetCurrentPage() - 1);
    RebuildPage();
}

void QSFrameWindow::CMNextPage()
{
    const auto flags = m_context.Services().GetControlFlags();
    if (flags && m_context.ViewSettings().GetCurrentPage() < flags->maxNumPages)
        LayOutScreenPage(m_context.ViewSettings().GetCurrentPage() + 1);
    RebuildPage();
}

} // namespace qs
