/*
 * Walks an object list once and hands out the playable objects of a tick range. GetNext gives the
 * object left by Peek first, then moves the cursor on until an object passes the range test and
 * Accepts, which subclasses replace to narrow or change the choice. The list is held by pointer
 * and must outlive the source.
 */
#include "qscore/play/tracklisteventgrabber.h"

#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/track.h"

namespace qs {

TrackListEventGrabber::TrackListEventGrabber(const ObjectList* list) : m_list(list), m_cursor(list->begin()) {}

std::shared_ptr<IMusicObjectView> TrackListEventGrabber::TakePending() { return std::exchange(m_pending, nullptr); }

bool TrackListEventGrabber::Accepts(const IMusicObjectView& object) const
{
    const auto track = object.GetTrack();
    return track && track->IsVisible();
}

std::shared_ptr<IMusicObjectView> TrackListEventGrabber::GetNext(const std::shared_ptr<IMusicObjectView>& /*previous*/,
                                                                 Tick from, Tick to)
{
    // A peeked object is returned as it is: the from and to of this call are not tested against
    // it.
    if (auto pending = TakePending()) {
        return pending;
    }
    while (m_cursor != m_list->end()) {
        auto object = std::dynamic_pointer_cast<IMusicObjectView>((m_cursor++)->second);
        if (!object || object->GetTick() < from || !object->IsPlayable() || !Accepts(*object)) {
            continue;
        }
        // Past the end of the range every later object is too: the source is used up.
        if (to > from && object->GetTick() >= to) {
            m_cursor = m_list->end();
            return nullptr;
        }
        return object;
    }
    return nullptr;
}

std::shared_ptr<IMusicObjectView> TrackListEventGrabber::Peek(const std::shared_ptr<IMusicObjectView>& previous,
                                                              Tick from, Tick to)
{
    if (!m_pending) {
        // The object is kept until GetNext takes it, so repeated peeks do not move the cursor. At
        // the end this stays null, and asking again is harmless.
        m_pending = GetNext(previous, from, to);
    }
    return m_pending;
}

} // namespace qs
