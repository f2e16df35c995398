#include "qscore/context/imusictool.h"
#include "qscore/display/displaylist.h"
#include "qscore/program/qscontext.h"

namespace qs {

void QSContext::RequestDisplayRebuild() const
{
    if (DisplayList* displayList = GetDisplayList()) displayList->SetRebuild(true);
}

void QSContext::FlushDisplayList() const
{
    if (DisplayList* displayList = GetDisplayList()) displayList->flush();
}

bool QSContext::IsPointerDragging() const
{
    const auto tool = GetCurrentTool();
    return tool && tool->GetToolType() == IMusicTool::kPointer && tool->IsDragging();
}

} // namespace qs
