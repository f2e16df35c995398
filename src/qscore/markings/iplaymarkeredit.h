#pragma once

#include "common/musictypes.h"
#include "qscore/markings/iplaymarkerview.h"
#include "qscore/markings/playmarkerkind.h"

namespace qs {

class ISong;

// What the marker's dialog and gestures read and move beyond the sign the
// page draws, so that they compile without the markings. The marker answers it.
class IPlayMarkerEdit : public IPlayMarkerView {
public:
    [[nodiscard]] virtual PlayMarkerKind GetMarkerKind() const = 0;
    // Moves the song's marker of this kind to the tick; tick -1 unsets it. The
    // song is the one being edited: a palette's prototype belongs to none.
    virtual void MoveSongMarker(ISong& song, Tick tick) = 0;
    // A marker placed on the page: one undoable step "Add Marker".
    virtual void PlaceSongMarker(ISong& song, Tick tick) = 0;
};

} // namespace qs
