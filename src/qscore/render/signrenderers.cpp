#include "qscore/render/rendertable.h"

namespace qs {

void RegisterSignRenderers(RenderTable& /*table*/) {}

} // namespace qs
