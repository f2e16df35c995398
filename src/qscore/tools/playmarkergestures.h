#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A play marker moves the song's marker of its kind; a double click or Properties runs the "Marker Position" dialog.
class PlayMarkerGestures final : public SignGestures {
public:
    PlayMarkerGestures();

    // A dotted line down the line under the cursor with a flag at its top,
    // pointing right for the start markers and left for the end markers.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Moves the song's marker to the cursor's tick; dropped beside the line it is unset.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    // Placing the palette's marker moves the song's own marker of its kind,
    // as one step "Add Marker"; a click beside the line unsets it.
    bool Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int> point, const ClickPlacement& place,
               const std::shared_ptr<Track>& track) const override;
};

} // namespace qs
