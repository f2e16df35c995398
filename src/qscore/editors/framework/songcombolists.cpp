/*
 * Builds the track and stave choices of the dialogs, marking the selected entry by object identity
 * rather than by name.
 */
#include "qscore/editors/framework/songcombolists.h"

#include "qscore/layout/istaveview.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::dlg {

ComboBoxData TrackComboData(const ISong& song, const Track* selected)
{
    ComboBoxData data;
    for (const auto& track : song.GetTracks()) data.AddString(track->GetName(), track.get() == selected);
    return data;
}

ComboBoxData StaveComboData(const ISong& song, const Stave* selected, bool withAll)
{
    ComboBoxData data;
    for (const auto& stave : song.GetStaves()) data.AddString(ViewOf(*stave).GetName(), stave.get() == selected);
    // This must follow the loop: selIndex is still negative only when no stave matched, and then
    // "[all]" becomes the selection.
    if (withAll) data.AddString(kAllEntry, data.selIndex < 0);
    return data;
}

} // namespace qs::dlg
