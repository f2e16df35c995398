#include "qscore/render/placement.h"

#include "qscore/render/kindrenderer.h"
#include "qscore/render/plainrenderer.h"
#include "qscore/render/rendertable.h"

namespace qs::placement {

namespace {

const KindRenderer& KindOf(const MusicObjectImpl& object)
{
    static const PlainRenderer plain;
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    return renderer != nullptr ? *renderer : plain;
}

} // namespace

std::vector<RuleMarkType> HitPartsOf(const MusicObjectImpl& object) { return KindOf(object).HitParts(); }

} // namespace qs::placement
