#include "qscore/render/rendertable.h"

namespace qs {

void RegisterNoteRenderers(RenderTable& /*table*/) {}

} // namespace qs
