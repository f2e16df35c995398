#pragma once

// The program's context as the benchmarks that drive the main window start
// it: a new song at 240 ticks a crotchet laid out on an A5 page, the fonts
// loaded, and no warning left waiting for a person.

#include <memory>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/tools/musictoolmanager.h"

namespace qs::bench {

inline void StartWindowContext(QSContext& context, Notifier& notifier, const std::shared_ptr<Config>& config,
                               MusicToolManager& tools)
{
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
    context.KeepToolManager(&tools);
    context.EditSettings().SetCrotchetDuration(240);
    CurrentSongOf(context).InitNewSong();
    context.PageGeometry().SetLineGap(40);
    context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
    context.ViewSettings().SetCurrentPage(1);
    context.LoadFonts();
    // Nothing may wait for a person: no load report after each open.
    context.DialogMemory().SetDisableWarning(true);
}

} // namespace qs::bench
