// The main window's settings and information commands: Go To, which shows a
// page or puts the marker at the start of a bar.
#include <algorithm>
#include <memory>

#include "qscore/base/listkey.h"
#include "qscore/base/middleline.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {

void QSFrameWindow::AddSettingsCommands()
{
    // Ctrl+G runs it; the menu names no key.
    m_commands.Add(540, {"&Goto...", "", [this] { CMGoto(); }, {}, false, {}, {}, true});
}

void QSFrameWindow::CMGoto()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    const SongBars bars(*song, *m_context.Services().GetControlFlags());
    const auto target = dlg::RunGoto(*m_interaction, LastGotoPage(), [&] {
        const int last = LastGotoBar(bars);
        // Finding the last bar laid the last page out on the screen's lines:
        // the page shown, behind the dialog too, is built again from its own.
        RebuildPage();
        return last;
    });
    if (!target) return;
    if (target->isPage) {
        LayOutScreenPage(target->number);
    } else {
        std::shared_ptr<const Stave> stave;
        if (const auto* state = ViewStateOf(&m_context)) stave = state->current.stave.lock();
        if (!stave && !song->GetStaves().empty()) stave = song->GetStaves().front();
        if (stave) Page().SetMarkerPosBP(bars.BarToTick(target->number - 1), kMiddleLinePitch, stave);
    }
    RebuildPage();
}

int QSFrameWindow::LastGotoPage() const
{
    const auto flags = m_context.Services().GetControlFlags();
    int last = flags ? flags->maxNumPages : 1;
    if (const auto* details = PageDetailsOf(m_context)) last = std::min(last, details->GetPageLimit());
    return std::max(last, 1);
}

int QSFrameWindow::LastGotoBar(const SongBars& bars) const
{
    auto* details = PageDetailsOf(m_context);
    if (details == nullptr) return 1;
    // Laying the pages out moves the current page and the screen's lines;
    // the window stays where it was, and its page is built again after.
    const int current = m_context.ViewSettings().GetCurrentPage();
    const int last = LastGotoPage();
    details->GotoPage(OutputDeviceType::Screen, last);
    m_context.ViewSettings().SetCurrentPage(current);
    // Past an end-of-song mark a page is empty and ends where the music does.
    const Tick end = details->GetPage(last).endTick;
    if (end <= 0) return 1;
    return static_cast<int>(bars.TickToBar(std::min(end - 1, kLastKeyedTick))) + 1;
}

} // namespace qs
