#include "qscore/song/selecteddeletion.h"

#include <unordered_set>

#include "common/logger.h"
#include "common/objecttype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// The plain redraw signal marks the display list, so that the page window's
// repaint lays the page out afresh.
void RebuildWholePage(INotifier* notifier)
{
    if (notifier) notifier->Notify(SignalType::Repaint);
}

// The staves the selection holds. Looked for once, when the first opening
// clef is met: a walk of the whole selection for each such clef read every
// object once more per stave, a third of clearing a big song.
class SelectedStaves {
public:
    explicit SelectedStaves(const ISelectList::Objects& objects) : m_objects(objects) {}

    [[nodiscard]] bool Contains(const IStaveView* stave)
    {
        if (!m_found) {
            m_found = true;
            for (const auto& entry : m_objects) {
                // A cross-cast that fails walks the whole class tree: a score
                // object is asked its kind first, so only staves are cast.
                const auto* score = ScoreObjectBehind(entry.get());
                if (score != nullptr && score->GetObjectType() != ObjectType::Stave) continue;
                if (const auto* selected = dynamic_cast<const IStaveView*>(entry.get())) m_staves.insert(selected);
            }
        }
        return m_staves.contains(stave);
    }

private:
    const ISelectList::Objects& m_objects;
    std::unordered_set<const IStaveView*> m_staves;
    bool m_found{false};
};

// Where every pitch of a stave stands is read from its clef at tick 0: that
// clef goes only together with its stave. Clearing everything else leaves a
// song as a new one starts, with a line to write on.
bool IsKeptOpeningClef(const IMusicObjectView& object, SelectedStaves& selectedStaves)
{
    if (object.GetObjectType() != ObjectType::Clef || object.GetTick() > 0) return false;
    const auto stave = ViewOf(object.GetStave());
    return stave && !selectedStaves.Contains(stave.get());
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
    SelectedStaves selectedStaves(objects);
    for (const auto& entry : objects) {
        const auto* object = SideAs<const IMusicObjectView>(entry.get());
        if (beforeDelete) beforeDelete(entry.get());
        if (object && IsKeptOpeningClef(*object, selectedStaves)) continue;
        if (object) wholePage = wholePage || object->IsStaveAttribute();
        if (const auto persistable = SideAs<const IPersistable>(entry))
            song->DetachFromList(persistable, ShouldDelete::Yes);
    }
    if (wholePage) RebuildWholePage(notifier);
    return wholePage;
}

} // namespace qs
