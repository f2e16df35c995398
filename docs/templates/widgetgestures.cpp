// Template of a kind's gestures' source: copy to src/qscore/tools/<kind>gestures.cpp.
// The rules a gesture needs (may it move there, the undoable setters a drop
// calls) stay in the model as plain functions that take ticks, staves and
// pitches; the gesture reads the mouse's place and calls them.

#include "qscore/tools/widgetgestures.h"

namespace qs {

// The press opens the undo step the drop fills, under the caption the Undo
// menu shows; the drop hands the cursor's tick, stave and pitch to MoveTo; a
// double click or Properties hands the object and the part hit to the
// editors' list (editors/objecteditors.cpp), which chooses the dialog. A sign
// that stands on every stave drops Drop::ToTick; one whose change moves the
// line's layout names PageUpdate::LayOut.
WidgetGestures::WidgetGestures() : SignGestures({.moveCaption = "Move Widget"}) {}

} // namespace qs
