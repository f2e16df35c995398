#pragma once

#include "common/musictypes.h"
#include "qscore/markings/playmarkerkind.h"

namespace qs {

class INotifier;
class SongMarkers;

// Places the song's marker of the kind at the tick and has the page redraw
// it (without a notifier, nothing is announced). A marker placed there
// already is left as it is; true when it moved.
bool PlaceMarker(SongMarkers& markers, PlayMarkerKind kind, Tick tick, INotifier* notifier);

} // namespace qs
