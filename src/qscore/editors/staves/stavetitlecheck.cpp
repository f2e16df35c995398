/*
 * Decides whether a stave may take a title, for the Edit Stave and Stave Titles dialogs alike.
 */
#include "qscore/editors/staves/stavetitlecheck.h"

#include <fmt/format.h>

#include "qscore/layout/stavelist.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

std::optional<std::string> StaveTitleRefusal(const ISong& song, const Stave& stave, const std::string& title)
{
    if (title.empty()) return "You must enter a title for this stave. Staves cannot be unnamed.";
    const auto named = StaveList::FindByName(song.GetStaves(), title);
    // Comparing addresses lets a stave keep its own name or change only its letter case.
    if (named && named.get() != &stave) return fmt::format("stave {} already exists", title);
    return std::nullopt;
}

} // namespace qs::dlg
