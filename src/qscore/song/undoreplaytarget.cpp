#include "qscore/song/undoreplaytarget.h"

#include <memory>

#include "qscore/base/ipersistable.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

std::shared_ptr<const IPersistable> AsPersistable(const std::shared_ptr<IUndoable>& object)
{
    return SideAs<const IPersistable>(object);
}

} // namespace

UndoReplayTarget MakeUndoReplayTarget(const std::shared_ptr<ISong>& song)
{
    if (!song) return {};
    return UndoReplayTarget{
        [song](const std::shared_ptr<IUndoable>& object) {
            // Filed back as it was taken: a sign of its kind at its place was
            // there beside it before, and is not to take it over now.
            if (auto persistable = AsPersistable(object)) song->AddToList(persistable, ShouldDelete::No);
        },
        [song](const std::shared_ptr<IUndoable>& object) {
            if (auto persistable = AsPersistable(object)) song->DetachFromList(persistable, ShouldDelete::No);
        },
        [song](const std::shared_ptr<IUndoable>& object) {
            if (const auto* selectable = SideAs<const ISelectable>(object.get())) {
                song->GetSelectList().RemoveObject(selectable);
            }
        },
        [song](const std::shared_ptr<IUndoable>& object, int place) {
            if (const auto persistable = AsPersistable(object)) song->MoveToPlace(*persistable, place);
        },
    };
}

} // namespace qs
