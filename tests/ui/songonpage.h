#pragma once

#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "testsupport/songkit.h"

namespace qs::test {

// Starts the kit's new song on the page the main-window tests show: crotchets
// of 240 ticks, a small A5 page with even margins, the first page current.
inline void StartSongOnPage(SongKit& kit)
{
    kit.context.LoadFonts();
    kit.context.EditSettings().SetCrotchetDuration(240);
    kit.StartNewSong();
    kit.context.PageGeometry().SetLineGap(80);
    kit.context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    kit.context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
    kit.context.ViewSettings().SetCurrentPage(1);
}

} // namespace qs::test
