#pragma once

#include "common/geom/point.h"

namespace platform {
class Dc;
}

namespace qs {

class INoteView;
class RenderInput;

// The stem and tail drawn from a note's head where the note has no part of
// its own for them: under a beam's first and last notes, and in a note's drag
// image.
class NoteStemDrawing {
public:
    // The stem and tail of a note whose head centre is at the point. With
    // useStemDirection the stem goes the way of the note's beam, if any.
    static void DrawStemAndTail(const INoteView& note, const RenderInput& input, platform::Dc& dc,
                                geom::Point<int> headCentre, bool useStemDirection);
};

} // namespace qs
