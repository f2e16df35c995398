/*
 * Reports the inverted slur's own tool type in place of SlurTool's.
 */
#include "qscore/tools/invertedslurtool.h"

#include "qscore/context/musictooltype.h"

namespace qs {

int InvertedSlurTool::GetToolType() const { return static_cast<int>(MusicToolType::InvertedSlur); }

} // namespace qs
