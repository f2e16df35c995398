#pragma once

#include "common/geom/point.h"
#include "qscore/base/notetype.h"

namespace platform {
class Dc;
}

namespace qs {

class INoteView;
class RenderInput;
struct CursorPos;

// What follows the mouse while a note is dragged or placed: the whole note,
// with its stem, tail, dots, accidental and accent, at the snapped point.
class NoteDragImage {
public:
    // Nothing where no score position is valid.
    static void Draw(platform::Dc& dc, const INoteView& note, const RenderInput& input, const CursorPos& cursor);

private:
    static void DrawAccidental(platform::Dc& dc, const INoteView& note, const RenderInput& input,
                               geom::Point<int> head);
    static void DrawAccent(platform::Dc& dc, const INoteView& note, const RenderInput& input, geom::Point<int> head,
                           NoteType type);
};

} // namespace qs
