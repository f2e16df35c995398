/*
 * Picks the objects of one track by pointer identity, in place of the base test, so the track's
 * visibility is not asked.
 */
#include "qscore/play/tracklistgeteventsontrack.h"

#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/track.h"

namespace qs {

TrackListGetEventsOnTrack::TrackListGetEventsOnTrack(const ObjectList* list, std::shared_ptr<Track> track)
    : TrackListEventGrabber(list),
      m_track(std::move(track))
{}

bool TrackListGetEventsOnTrack::Accepts(const IMusicObjectView& object) const { return object.GetTrack() == m_track; }

} // namespace qs
