/*
 * Reports the inverted beam's own tool type in place of BeamTool's.
 */
#include "qscore/tools/invertedbeamtool.h"

#include "qscore/context/musictooltype.h"

namespace qs {

int InvertedBeamTool::GetToolType() const { return static_cast<int>(MusicToolType::InvertedBeam); }

} // namespace qs
