#include "qscore/tools/musictoolfactory.h"

#include "qscore/tools/basictool.h"
#include "qscore/tools/musictooltype.h"
#include "qscore/tools/pointertool.h"

namespace qs {

std::shared_ptr<IMusicTool> CreateMusicTool(IQSContext* context, INotifier* notifier, const WarningFunction& warning,
                                            int toolType)
{
    if (!IsBuildableMusicTool(toolType)) return nullptr;
    if (toolType == static_cast<int>(MusicToolType::Pointer))
        return std::make_shared<PointerTool>(context, notifier, warning);
    return std::make_shared<BasicTool>(context, notifier, warning, toolType);
}

} // namespace qs
