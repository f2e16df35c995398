#pragma once

// Template of a kind's mouse handling: copy to src/qscore/tools/<kind>gestures.h
// and replace Widget. The kind's entry (widgetkind.txt) names one instance,
// made beside the others in program/everykind.cpp. A sign moved and edited
// as a whole states its rules to SignGestures and overrides only what they do
// not say: Drag for the outline it shows (the default draws the page's
// guides), Finish for a drop of its own, Place where a copy from the palette
// is not filed at the click's tick, stave and pitch (a text, a play marker).
// A kind handled otherwise (a region, a tie) derives from KindGestures.

#include "qscore/tools/signgestures.h"

namespace qs {

// What the mouse does to a Widget: moved by dragging, edited by a double click.
class WidgetGestures final : public SignGestures {
public:
    WidgetGestures();
};

} // namespace qs
