#pragma once

#include <memory>

#include "qscore/play/tracklisteventgrabber.h"

namespace qs {

class Track;

// The objects of one track, which sounds when it is played by itself even
// when it is hidden from the song.
class TrackListGetEventsOnTrack final : public TrackListEventGrabber {
public:
    TrackListGetEventsOnTrack(const ObjectList* list, std::shared_ptr<Track> track);

protected:
    [[nodiscard]] bool Accepts(const IMusicObjectView& object) const override;

private:
    std::shared_ptr<Track> m_track;
};

} // namespace qs
