#include "qscore/song/selecteddeletion.h"

#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/displayrequests.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// The page window answers the plain redraw signal by repainting, and a marked
// display list makes that repaint lay the page out afresh.
void RebuildWholePage(IQSContext& context)
{
    RequestDisplayRebuild(&context);
    if (INotifier* notifier = context.GetNotifier()) notifier->Notify(SignalType::Repaint);
}

} // namespace

bool DeleteSelectedObjects(IQSContext* context, const ISelectList::Objects& objects,
                           const std::function<void(const ISelectable*)>& beforeDelete)
{
    const auto song = context ? context->GetSong() : nullptr;
    if (!song) {
        QS_LOG(error) << "no song to delete the selected objects from";
        return false;
    }
    bool wholePage = false;
    for (const auto& entry : objects) {
        if (const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get())) {
            wholePage = wholePage || object->IsStaveAttribute();
        }
        if (beforeDelete) beforeDelete(entry.get());
        if (auto persistable = std::dynamic_pointer_cast<const IPersistable>(entry)) {
            song->DetachFromList(persistable, ShouldDelete::Yes);
        }
    }
    if (wholePage) RebuildWholePage(*context);
    return wholePage;
}

} // namespace qs
