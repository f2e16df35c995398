#include "qscore/context/displayrequests.h"

#include <iterator>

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

bool AppendToDisplayList(IQSContext& context, std::vector<std::shared_ptr<IDisplayable>>&& objects)
{
    DisplayList* displayList = context.GetDisplayList();
    if (displayList == nullptr) {
        return false;
    }
    auto& to = displayList->GetObjects();
    to.insert(to.end(), std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end()));
    return true;
}

bool IsPointerDragging(const IQSContext& context)
{
    const auto tool = context.GetCurrentTool();
    return tool && tool->GetToolType() == IMusicTool::kPointer && tool->IsDragging();
}

} // namespace qs
