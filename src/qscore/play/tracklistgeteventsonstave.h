#pragma once

#include <memory>

#include "qscore/play/tracklisteventgrabber.h"

namespace qs {

class Stave;

// The song's source with one condition more: only objects on the stave played.
class TrackListGetEventsOnStave final : public TrackListEventGrabber {
public:
    TrackListGetEventsOnStave(const ObjectList* list, std::shared_ptr<Stave> stave);

protected:
    [[nodiscard]] bool Accepts(const IMusicObjectView& object) const override;

private:
    std::shared_ptr<Stave> m_stave;
};

} // namespace qs
