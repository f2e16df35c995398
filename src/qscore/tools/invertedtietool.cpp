/*
 * Reports the inverted tie's own tool type in place of TieTool's.
 */
#include "qscore/tools/invertedtietool.h"

#include "qscore/context/musictooltype.h"

namespace qs {

int InvertedTieTool::GetToolType() const { return static_cast<int>(MusicToolType::InvertedTie); }

} // namespace qs
