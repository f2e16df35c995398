#include "qscore/markings/markingedits.h"

#include <string>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/display/displaylist.h"
#include "qscore/song/isong.h"

namespace qs::markingedits {

bool IsPlaying(const IQSContext* context)
{
    return context != nullptr && context->GetPlayerStatus() == PlayerStatus::Playing;
}

void OpenMoveOperation(const std::weak_ptr<ISong>& song, std::string_view caption)
{
    const auto locked = song.lock();
    if (!locked) {
        QS_LOG(error) << "attempting to lock song";
        return;
    }
    locked->StartNewOperation(std::string(caption), 1);
}

void RebuildPage(const IQSContext* context)
{
    if (context == nullptr) return;
    if (auto* displayList = context->GetDisplayList()) displayList->SetRebuild(true);
    if (auto* pageWindow = context->GetPageWindow()) pageWindow->Invalidate(false);
}

} // namespace qs::markingedits
