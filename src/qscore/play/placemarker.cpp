/*
 * Moves one of the song's play markers and reports only a real change.
 */
#include "qscore/play/placemarker.h"

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/markings/playmarker.h"
#include "qscore/song/songmarkers.h"

namespace qs {

bool PlaceMarker(SongMarkers& markers, PlayMarkerKind kind, Tick tick, INotifier* notifier)
{
    const auto& marker = markers.GetMarker(kind);
    // An unplaced marker is put on even at its old tick, because its placed state changes.
    if (!marker || (markers.IsPlaced(kind) && marker->GetTick() == tick)) return false;
    markers.SetPlaced(kind, true);
    marker->SetTick(tick);
    if (notifier != nullptr) notifier->Notify(ActionType::Refresh, marker.get());
    return true;
}

} // namespace qs
