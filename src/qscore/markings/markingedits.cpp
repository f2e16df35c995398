#include "qscore/markings/markingedits.h"

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"

namespace qs::markingedits {

void RebuildPage(const IQSContext* context)
{
    if (context == nullptr) return;
    if (auto* displayList = context->GetDisplayList()) displayList->SetRebuild(true);
    if (auto* pageWindow = context->GetPageWindow()) pageWindow->Invalidate(false);
}

} // namespace qs::markingedits
