/*
 * Requests a display rebuild and then invalidates the page window, in that order, so the request
 * is already pending when the paint comes.
 */
#include "qscore/markings/markingedits.h"

#include "qscore/context/idisplayrequests.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"

namespace qs::markingedits {

void RebuildPage(const IQSContext* context)
{
    if (context == nullptr) return;
    context->DisplayRequests().RequestDisplayRebuild();
    if (auto* pageWindow = context->Ports().GetPageWindow()) pageWindow->Invalidate(false);
}

} // namespace qs::markingedits
