/*
 * Files one tempo renderer, shared by all lookups, under the tempo class number.
 */
#include "qscore/base/classnumbers.h"
#include "qscore/render/rendertable.h"
#include "qscore/render/temporenderer.h"

namespace qs {

void RegisterPatternRenderers(RenderTable& table)
{
    static const TempoRenderer tempo;
    table.Add(classnumber::kTempo, tempo);
}

} // namespace qs
