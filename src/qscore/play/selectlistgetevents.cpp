#include "qscore/play/selectlistgetevents.h"

#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"

namespace qs {

SelectListGetEvents::SelectListGetEvents(const ObjectList* list, const ISelectList* selection)
    : TrackListEventGrabber(list),
      m_selection(selection)
{
    // The earliest selected object's tick; 0 when none has one.
    m_startTick = selection->GetTickRange().second;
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
