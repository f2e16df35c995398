/*
 * Deletes the selected objects, or shows or hides them, each as one undo step. ClearSelection
 * chooses between two ways of refreshing: a small clear updates the display per object, a large
 * one sets BulkClearInProgress and rebuilds the page once.
 */
#include "qscore/editors/edit/selectioncommands.h"

#include <memory>

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/bulkclearinprogress.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/selecteddeletion.h"

namespace qs::dlg {
namespace {

constexpr int kDefaultWaitToClearCount = 100;

int WaitToClearCount(const IQSContext& context)
{
    const auto config = context.Services().GetConfig();
    // The default serves both when there is no configuration and when the key has no value.
    return config ? config->GetInt("Performance.waitToClearCount", kDefaultWaitToClearCount) : kDefaultWaitToClearCount;
}

// Cleared even when a removal throws, so later edits refresh as usual.
class BulkClearScope {
public:
    explicit BulkClearScope(bool bulk) { BulkClearInProgress = bulk; }
    ~BulkClearScope() { BulkClearInProgress = false; }
    BulkClearScope(const BulkClearScope&) = delete;
    BulkClearScope& operator=(const BulkClearScope&) = delete;
};

} // namespace

bool ClearSelection(IQSContext& context)
{
    const auto song = SongOf(context);
    // Checked before the step is opened, so an empty selection leaves no empty undo step.
    if (!song || IsPlaying(context) || song->GetSelectList().IsEmpty()) return false;
    song->StartNewOperation(kClearCaption, ISong::kOpenOperation);
    song->ClearSelectionMarks();
    song->MarkSelectedTracksAndStaves();
    const ISelectList::Objects objects = song->GetSelectList().GetObjects();
    // With the default, 100 objects are cleared one by one and 101 in bulk. A negative setting
    // turns into a huge unsigned number, so the bulk way is then not taken.
    const bool bulk = static_cast<unsigned>(objects.size()) > static_cast<unsigned>(WaitToClearCount(context));
    {
        // The page is built once at the end only after a bulk clear; otherwise
        // each removal takes its own display objects away.
        const SelectedEdit edit(context, bulk);
        // Declared after the edit and so destroyed before it: the bulk flag is already false when
        // the edit's end asks for the page.
        const BulkClearScope scope(bulk);
        INotifier* notifier = context.Services().GetNotifier();
        DeleteSelectedObjects(SongOf(context), notifier, objects, [notifier](const ISelectable* object) {
            const auto* persistable = SideAs<const IPersistable>(object);
            // Objects without an IPersistable side are passed over, since the notice needs one.
            if (notifier && persistable) notifier->Notify(ActionType::Deselected, persistable);
        });
    }
    return true;
}

void SetSelectionVisible(IQSContext& context, bool visible)
{
    const auto song = SongOf(context);
    if (!song) return;
    // The step is opened before the selection is looked at, so it is opened even when nothing is
    // selected.
    song->StartNewOperation(visible ? kShowSelectedCaption : kHideSelectedCaption, ISong::kOpenOperation);
    // A copy: refresh notices may reach the selection list while it is walked.
    const ISelectList::Objects objects = song->GetSelectList().GetObjects();
    for (const auto& entry : objects) {
        const auto object = ScoreObjectOf(entry);
        // Selected entries that are not score objects have no visibility to edit here.
        if (!object) continue;
        IMusicObjectEdit& edit = EditOf(*object);
        // Objects already in the wanted state are left out, so a mixed selection edits just those
        // that differ.
        if (edit.ObjectView().IsVisible() != visible) edit.EditVisibility(visible);
    }
}

} // namespace qs::dlg
