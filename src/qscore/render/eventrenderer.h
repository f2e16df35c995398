#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/rect.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class Ruler;

// A MIDI event on the page: one part, a label over the event's sign, shown
// as the display setting for events allows.
class EventRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                             OutputDeviceType device) const override;
    // The part of the class that shows the kind of event the type names.
    [[nodiscard]] static std::shared_ptr<IDisplayable> MakePart(geom::Point<int> position, geom::Rect<int> rect,
                                                                const std::shared_ptr<MusicObjectImpl>& owner,
                                                                DisplayObjectType type,
                                                                const std::shared_ptr<Ruler>& ruler);
};

} // namespace qs
