/*
 * Lets test objects with a given place go through the program's rendering lookups. Install enters
 * the renderer in the render table under the test kind's number, and each position query then
 * answers from the object's head, or with an error if it has none.
 */
#include "testsupport/placedrenderer.h"

#include "qscore/render/rendertable.h"
#include "testsupport/placedscoreobject.h"

namespace qs::test {

namespace {

const std::optional<PlacedScoreObject::Head>& HeadOf(const IMusicObjectView& object)
{
    // The cast is unchecked, so only a PlacedScoreObject may reach this renderer; being entered
    // under that kind's class number alone is what it relies on.
    return static_cast<const PlacedScoreObject&>(object).head;
}

} // namespace

void PlacedRenderer::Install()
{
    // Each PlacedScoreObject calls Install when it is made, but a static local is initialised only
    // once, so the table gets a single entry.
    static const bool installed = [] {
        static const PlacedRenderer renderer;
        // The program's table is built from the program's kinds alone; the
        // test kind joins it once, before any page is built with it.
        const_cast<RenderTable&>(RenderTable::Get()).Add(PlacedScoreObject::kClassNumber, renderer);
        return true;
    }();
    (void)installed;
}

DisplayObjects PlacedRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput&,
                                           OutputDeviceType) const
{
    static_cast<const PlacedScoreObject&>(*object).WarnUndefined("CreateDisplayObjects");
    return {};
}

std::expected<int, Error> PlacedRenderer::FindXPos(const IMusicObjectView& object, const RenderInput&) const
{
    const auto& head = HeadOf(object);
    if (!head) return ErrorResult("no rule mark for the tick");
    return head->x;
}

std::expected<int, Error> PlacedRenderer::FindPos(const IMusicObjectView& object, const RenderInput&,
                                                  OutputDeviceType) const
{
    const auto& head = HeadOf(object);
    if (!head) return ErrorResult("no rule mark for the tick");
    return head->y;
}

geom::Rect<int> PlacedRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto& head = HeadOf(object);
    if (!head) return KindRenderer::GetExtents(object, input);
    // Measured from the head, not the page: a head at y 100 with its stem ending at 60 gives -40,
    // and a stem ending at 140 gives 40.
    return {0, 0, 0, head->stemEndY - head->y};
}

} // namespace qs::test
