#include "qscore/play/selectlistgetevents.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"

namespace qs {

SelectListGetEvents::SelectListGetEvents(const ObjectList* list, const ISelectList* selection)
    : TrackListEventGrabber(list),
      m_selection(selection)
{
    if (const auto first = selection->GetFirstObject()) {
        m_startTick = first->GetTick();
    }
}

std::shared_ptr<IMusicObjectView> SelectListGetEvents::GetNext(const std::shared_ptr<IMusicObjectView>& /*previous*/,
                                                               Tick /*from*/, Tick /*to*/)
{
    if (auto pending = TakePending()) {
        return pending;
    }
    const auto& objects = m_selection->GetObjects();
    while (m_next < objects.size()) {
        auto object = std::dynamic_pointer_cast<IMusicObjectView>(objects[m_next++]);
        if (object && object->IsPlayable()) {
            return object;
        }
    }
    return nullptr;
}

} // namespace qs
