#include "qscore/editors/markings/markingeditorsteps.h"

#include "common/actiontype.h"
#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

std::shared_ptr<ISong> SongToEdit(const EditorContext& editors, const MusicObjectImpl& object, bool evenWhilePlaying)
{
    if (editors.ui == nullptr || editors.context == nullptr) return nullptr;
    if (!evenWhilePlaying && editors.context->GetPlayerStatus() == PlayerStatus::Playing) return nullptr;
    return object.GetSong().lock();
}

std::shared_ptr<const ControlFlags> FlagsOf(const EditorContext& editors)
{
    auto flags = editors.context != nullptr ? editors.context->GetControlFlags() : nullptr;
    return flags ? flags : std::make_shared<const ControlFlags>();
}

void OpenEditStep(ISong& song, const std::string& caption) { song.StartNewOperation(caption, ISong::kOpenOperation); }

void AnnounceRefresh(const EditorContext& editors, const MusicObjectImpl& object)
{
    if (editors.notifier != nullptr) editors.notifier->Notify(ActionType::Refresh, &object);
}

} // namespace qs::dlg
