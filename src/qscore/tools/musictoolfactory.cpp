#include "qscore/tools/musictoolfactory.h"

#include "qscore/tools/basictool.h"
#include "qscore/tools/musictooltype.h"

namespace qs {

std::shared_ptr<IMusicTool> CreateMusicTool(IQSContext* context, INotifier* notifier, const WarningFunction& warning,
                                            int toolType)
{
    if (!IsBuildableMusicTool(toolType)) return nullptr;
    return std::make_shared<BasicTool>(context, notifier, warning, toolType);
}

} // namespace qs
