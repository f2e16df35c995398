// The main window's settings and information commands: Go To, which shows a
// page or puts the marker at the start of a bar.
#include <memory>

#include "qscore/base/middleline.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

// The middle line of a five-line stave, where Go To puts the marker.

} // namespace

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
    const Tick end = song->GetSongEnd();
    // The song ends where its last bar does, at the first tick after it.
    const int lastBar = end <= 0 ? 1 : static_cast<int>(bars.TickToBar(end - 1)) + 1;
    const auto target = dlg::RunGoto(*m_interaction, LastScreenPage(), lastBar);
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

} // namespace qs
