/*
 * Narrows the base source to one stave: the base test must pass, and the object's stave must be
 * the very same object as m_stave.
 */
#include "qscore/play/tracklistgeteventsonstave.h"

#include "qscore/objects/imusicobjectview.h"

namespace qs {

TrackListGetEventsOnStave::TrackListGetEventsOnStave(const ObjectList* list, std::shared_ptr<Stave> stave)
    : TrackListEventGrabber(list),
      m_stave(std::move(stave))
{}

bool TrackListGetEventsOnStave::Accepts(const IMusicObjectView& object) const
{
    return TrackListEventGrabber::Accepts(object) && object.GetStave() == m_stave;
}

} // namespace qs
