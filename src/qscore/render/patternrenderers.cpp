#include "qscore/render/rendertable.h"

namespace qs {

void RegisterPatternRenderers(RenderTable& /*table*/) {}

} // namespace qs
