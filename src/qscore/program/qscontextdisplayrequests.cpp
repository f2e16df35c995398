/*
 * Tells whether the current tool, if there is one, is a pointer mid-drag.
 */
#include "qscore/context/imusictool.h"
#include "qscore/program/qscontext.h"

namespace qs {

bool QSContext::IsPointerDragging() const
{
    const auto tool = GetCurrentTool();
    return tool && tool->GetToolType() == IMusicTool::kPointer && tool->IsDragging();
}

} // namespace qs
