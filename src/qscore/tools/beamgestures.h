#pragma once

#include <memory>

#include "qscore/tools/kindgestures.h"

namespace qs {

// A beam under the mouse: a double click flips it to the other side of its
// notes; the beam or one of its ends is dragged up or down.
class BeamGestures final : public KindGestures {
public:
    // Opens the step a drag of the beam or one of its ends records in.
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // The dragged ends follow the pointer by half line gaps; then the beam is
    // pushed away from the notes wherever a stem would be too short.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    // Flips the beam, as one undoable step.
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
};

} // namespace qs
