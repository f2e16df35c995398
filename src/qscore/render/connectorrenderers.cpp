#include "qscore/render/rendertable.h"

namespace qs {

void RegisterConnectorRenderers(RenderTable& /*table*/) {}

} // namespace qs
