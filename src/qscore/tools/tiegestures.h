#pragma once

#include <memory>
#include <string>

#include "qscore/tools/kindgestures.h"

namespace qs {

// A tie, slur or tuplet under the mouse: a double click flips the curve to
// the other side of its notes; a drag of the curve or of one of its handles
// reshapes it. Each kind names its undo steps.
class TieGestures final : public KindGestures {
public:
    // The caption of an undo step, read when the step is opened.
    using Caption = std::string (*)();

    TieGestures(Caption flip, Caption edit) : m_flip(flip), m_edit(edit) {}

    // Opens the step the drop records in.
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // The dragged part moves to the cursor's drag point and the new shape is stored.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    // Flips the curve, as one undoable step.
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;

private:
    Caption m_flip;
    Caption m_edit;
};

} // namespace qs
