#include "qscore/tools/musictoolfactory.h"

#include "qscore/context/musictooltype.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/beamtool.h"
#include "qscore/tools/invertedbeamtool.h"
#include "qscore/tools/invertedslurtool.h"
#include "qscore/tools/invertedtietool.h"
#include "qscore/tools/invertedtriplettool.h"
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
    if (!IsBuildableMusicTool(toolType)) return nullptr;
    switch (static_cast<MusicToolType>(toolType)) {
    case MusicToolType::Pointer:
        return std::make_shared<PointerTool>(context, notifier, warning);
    case MusicToolType::Note:
        return std::make_shared<NoteTool>(context, notifier, warning);
    case MusicToolType::Marker:
        return std::make_shared<MarkerTool>(context, notifier, warning);
    case MusicToolType::Tie:
        return std::make_shared<TieTool>(context, notifier, warning);
    case MusicToolType::InvertedTie:
        return std::make_shared<InvertedTieTool>(context, notifier, warning);
    case MusicToolType::Slur:
        return std::make_shared<SlurTool>(context, notifier, warning);
    case MusicToolType::InvertedSlur:
        return std::make_shared<InvertedSlurTool>(context, notifier, warning);
    case MusicToolType::Tuplet:
        return std::make_shared<TripletTool>(context, notifier, warning);
    case MusicToolType::InvertedTuplet:
        return std::make_shared<InvertedTripletTool>(context, notifier, warning);
    case MusicToolType::Beam:
        return std::make_shared<BeamTool>(context, notifier, warning);
    case MusicToolType::InvertedBeam:
        return std::make_shared<InvertedBeamTool>(context, notifier, warning);
    case MusicToolType::ZoomIn:
        return std::make_shared<ZoomInTool>(context, notifier, warning);
    case MusicToolType::Lyric:
        return std::make_shared<LyricTool>(context, notifier, warning);
    case MusicToolType::Text:
        return std::make_shared<TextTool>(context, notifier, warning);
    default:
        return std::make_shared<BasicTool>(context, notifier, warning, toolType);
    }
}

} // namespace qs
