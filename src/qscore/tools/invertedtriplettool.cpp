/*
 * Reports the inverted tuplet's own tool type in place of TripletTool's.
 */
#include "qscore/tools/invertedtriplettool.h"

#include "qscore/context/musictooltype.h"

namespace qs {

int InvertedTripletTool::GetToolType() const { return static_cast<int>(MusicToolType::InvertedTuplet); }

} // namespace qs
