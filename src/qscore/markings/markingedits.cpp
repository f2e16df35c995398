#include "qscore/markings/markingedits.h"

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"

namespace qs::markingedits {

void RebuildPage(const IQSContext* context)
{
    if (context == nullptr) return;
    context->RequestDisplayRebuild();
    if (auto* pageWindow = context->GetPageWindow()) pageWindow->Invalidate(false);
}

} // namespace qs::markingedits
