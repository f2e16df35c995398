/*
 * Small helpers that reach the display list and the current tool through the context, and do
 * nothing or answer false when there is none.
 */
#include "qscore/context/displayrequests.h"

#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"

namespace qs {

void RequestDisplayRebuild(IQSContext* context)
{
    if (DisplayList* displayList = context != nullptr ? context->GetDisplayList() : nullptr) {
        displayList->SetRebuild(true);
    }
}

void FlushDisplayList(IQSContext& context)
{
    if (DisplayList* displayList = context.GetDisplayList()) {
        displayList->flush();
    }
}

bool IsPointerDragging(const IQSContext& context)
{
    const auto tool = context.GetCurrentTool();
    // A drag counts only when the current tool is the pointer; a drag with another tool gives
    // false.
    return tool && tool->GetToolType() == IMusicTool::kPointer && tool->IsDragging();
}

} // namespace qs
