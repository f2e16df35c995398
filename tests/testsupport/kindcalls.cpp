#include "testsupport/kindcalls.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/rendertable.h"
#include "qscore/tools/gesturetable.h"

namespace qs::test {

void Paint(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
           Tick tick)
{
    if (const KindRenderer* renderer = RenderTable::Get().Find(object)) renderer->Draw(object, dc, point, part, tick);
}

const KindGestures& Gestures(const MusicObjectImpl& object) { return GestureTable::Get().For(object); }

} // namespace qs::test
