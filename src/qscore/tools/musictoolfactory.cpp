/*
 * Turns a tool number into a new tool object, sharing one class between a plain tool and its
 * inverted twin, and using a general class for numbers with no class of their own. An empty result
 * tells MusicToolManager to keep its current tool.
 */
#include "qscore/tools/musictoolfactory.h"

#include "qscore/context/musictooltype.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/beamtool.h"
#include "qscore/tools/lyrictool.h"
#include "qscore/tools/markertool.h"
#include "qscore/tools/notetool.h"
#include "qscore/tools/pointertool.h"
#include "qscore/tools/slurtool.h"
#include "qscore/tools/texttool.h"
#include "qscore/tools/tietool.h"
#include "qscore/tools/triplettool.h"
#include "qscore/tools/zoomintool.h"

namespace qs {

std::shared_ptr<IMusicTool> CreateMusicTool(IQSContext* context, INotifier* notifier, const WarningFunction& warning,
                                            int toolType)
{
    // Has to come before the switch, whose default branch would otherwise build a BasicTool for
    // any number at all, such as 99.
    if (!IsBuildableMusicTool(toolType)) return nullptr;
    const auto type = static_cast<MusicToolType>(toolType);
    switch (type) {
    case MusicToolType::Pointer:
        return std::make_shared<PointerTool>(context, notifier, warning);
    case MusicToolType::Note:
        return std::make_shared<NoteTool>(context, notifier, warning);
    case MusicToolType::Marker:
        return std::make_shared<MarkerTool>(context, notifier, warning);
    case MusicToolType::Tie:
    case MusicToolType::InvertedTie:
        // The last argument alone tells the twins apart: Tie passes false and InvertedTie true.
        // The slur, tuplet and beam pairs work the same way.
        return std::make_shared<TieTool>(context, notifier, warning, type == MusicToolType::InvertedTie);
    case MusicToolType::Slur:
    case MusicToolType::InvertedSlur:
        return std::make_shared<SlurTool>(context, notifier, warning, type == MusicToolType::InvertedSlur);
    case MusicToolType::Tuplet:
    case MusicToolType::InvertedTuplet:
        return std::make_shared<TripletTool>(context, notifier, warning, type == MusicToolType::InvertedTuplet);
    case MusicToolType::Beam:
    case MusicToolType::InvertedBeam:
        return std::make_shared<BeamTool>(context, notifier, warning, type == MusicToolType::InvertedBeam);
    case MusicToolType::ZoomIn:
        return std::make_shared<ZoomInTool>(context, notifier, warning);
    case MusicToolType::Lyric:
        return std::make_shared<LyricTool>(context, notifier, warning);
    case MusicToolType::Text:
        return std::make_shared<TextTool>(context, notifier, warning);
    default:
        // The number goes along because this one class stands for several tools.
        return std::make_shared<BasicTool>(context, notifier, warning, toolType);
    }
}

} // namespace qs
