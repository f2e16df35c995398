#include "qscore/song/selecteddeletion.h"

#include <algorithm>

#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// The plain redraw signal marks the display list, so that the page window's
// repaint lays the page out afresh.
void RebuildWholePage(INotifier* notifier)
{
    if (notifier) notifier->Notify(SignalType::Repaint);
}

// Where every pitch of a stave stands is read from its clef at tick 0: that
// clef goes only together with its stave. Clearing everything else leaves a
// song as a new one starts, with a line to write on.
bool IsKeptOpeningClef(const IMusicObjectView& object, const ISelectList::Objects& objects)
{
    if (object.GetObjectType() != ObjectType::Clef || object.GetTick() > 0) return false;
    const auto stave = ViewOf(object.GetStave());
    return stave && std::ranges::none_of(objects, [&stave](const std::shared_ptr<ISelectable>& entry) {
               return dynamic_cast<const IStaveView*>(entry.get()) == stave.get();
           });
}

} // namespace

bool DeleteSelectedObjects(const std::shared_ptr<ISong>& song, INotifier* notifier, const ISelectList::Objects& objects,
                           const std::function<void(const ISelectable*)>& beforeDelete)
{
    if (!song) {
        QS_LOG(error) << "no song to delete the selected objects from";
        return false;
    }
    bool wholePage = false;
    for (const auto& entry : objects) {
        const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
        if (beforeDelete) beforeDelete(entry.get());
        if (object && IsKeptOpeningClef(*object, objects)) continue;
        if (object) wholePage = wholePage || object->IsStaveAttribute();
        if (auto persistable = std::dynamic_pointer_cast<const IPersistable>(entry)) {
            song->DetachFromList(persistable, ShouldDelete::Yes);
        }
    }
    if (wholePage) RebuildWholePage(notifier);
    return wholePage;
}

} // namespace qs
