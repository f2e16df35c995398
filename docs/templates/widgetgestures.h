#pragma once

// Template of a kind's mouse handling: copy to src/qscore/tools/<kind>gestures.h
// and replace Widget. The kind's entry (widgetkind.txt) names one instance,
// made beside the others in program/everykind.cpp. Override only what the
// kind does differently from KindGestures' defaults: a copy from the palette
// placed where the note tool clicks is filed at the click's tick, stave and
// pitch unless the kind overrides Place (a text, a play marker).

#include "qscore/tools/kindgestures.h"

namespace qs {

// What the mouse does to a Widget: moved by dragging, edited by a double click.
class WidgetGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
