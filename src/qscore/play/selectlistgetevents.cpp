/*
 * Feeds a playback run from the selection instead of from the track lists. The constructor works
 * out the run's start and end, and GetNext then walks the selection once, skipping whatever isn't
 * playable. The selection is held by plain pointer and must outlive this object.
 */
#include "qscore/play/selectlistgetevents.h"

#include <algorithm>
#include <cstdint>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/playtick.h"
#include "qscore/song/iselectlist.h"

namespace qs {

SelectListGetEvents::SelectListGetEvents(const ObjectList* list, const ISelectList* selection)
    : TrackListEventGrabber(list),
      m_selection(selection)
{
    // The earliest selected object's tick; 0 when none has one.
    m_startTick = selection->GetTickRange().second;
    for (const auto& entry : selection->GetObjects()) {
        const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
        if (object != nullptr && object->IsPlayable()) {
            // An object at tick 480 lasting 240 ends at 720; an end below zero counts as 0.
            m_endTick = std::max<Tick>(
                m_endTick, static_cast<Tick>(std::max<std::int64_t>(0, PlayTickOf(*object) + object->GetDuration())));
        }
    }
}

std::shared_ptr<IMusicObjectView> SelectListGetEvents::GetNext(const std::shared_ptr<IMusicObjectView>& /*previous*/,
                                                               Tick /*from*/, Tick /*to*/)
{
    // Pending objects go out before the walk resumes.
    if (auto pending = TakePending()) {
        return pending;
    }
    const auto& objects = m_selection->GetObjects();
    while (m_next < objects.size()) {
        // m_next advances even past skipped entries, so none is looked at twice.
        auto object = std::dynamic_pointer_cast<IMusicObjectView>(objects[m_next++]);
        if (object && object->IsPlayable()) {
            return object;
        }
    }
    return nullptr;
}

} // namespace qs
