/*
 * Holds the small steps the marking editors share: deciding whether an edit may start, finding the
 * song and the settings, opening the undo step and announcing the change.
 */
#include "qscore/editors/markings/markingeditorsteps.h"

#include "common/actiontype.h"
#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

bool MayEditNow(const EditorContext& editors, bool evenWhilePlaying)
{
    // Tested before the player status, which is read through the context. A missing one refuses
    // the edit even for editors that work while playing.
    if (editors.ui == nullptr || editors.context == nullptr) return false;
    return evenWhilePlaying || editors.context->Services().GetPlayerStatus() != PlayerStatus::Playing;
}

std::shared_ptr<ISong> SongToEdit(const EditorContext& editors, const IPartOwner& object, bool evenWhilePlaying)
{
    // Null covers both a refused edit and a song that is gone, so callers need a single test.
    return MayEditNow(editors, evenWhilePlaying) ? object.GetSong().lock() : nullptr;
}

std::shared_ptr<const ControlFlags> FlagsOf(const EditorContext& editors)
{
    auto flags = editors.context != nullptr ? editors.context->Services().GetControlFlags() : nullptr;
    // Callers dereference the result without a test, so default settings stand in when there are
    // none.
    return flags ? flags : std::make_shared<const ControlFlags>();
}

void OpenEditStep(ISong& song, const std::string& caption) { song.StartNewOperation(caption, ISong::kOpenOperation); }

void AnnounceRefresh(const EditorContext& editors, const IPersistable& object)
{
    if (editors.notifier != nullptr) editors.notifier->Notify(ActionType::Refresh, &object);
}

} // namespace qs::dlg
