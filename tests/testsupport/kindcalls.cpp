/*
 * Answers a test's questions about a score object by calling the placement, part and paint
 * functions with the render input they need. InputOf finds that input from the object alone: the
 * notifier in its services leads to the test context, and the context to its input. The position,
 * extent, part and painter helpers all go through it, so they throw std::logic_error when it finds
 * none. Paint and Gestures look up the object's kind in shared tables, and Paint asks for the
 * input only after that.
 */
#include "testsupport/kindcalls.h"

#include <stdexcept>

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/plainrenderer.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/tools/gesturetable.h"
#include "testsupport/testcontext.h"

namespace qs::test {

const RenderInput& InputOf(const IMusicObjectView& object)
{
    const auto* built = dynamic_cast<const MusicObjectImpl*>(&object);
    if (built == nullptr) throw std::logic_error("only a score object knows the context it was built with");
    const RenderInput* input = RenderInputOf(TestContext::ContextWithNotifier(built->Services().notifier));
    if (input == nullptr) throw std::logic_error("the object was built with no test context that draws a page");
    return *input;
}

std::expected<int, Error> XPosOf(const IMusicObjectView& object) { return placement::XPosOf(object, InputOf(object)); }

std::expected<int, Error> PosOf(const IMusicObjectView& object, OutputDeviceType device)
{
    return placement::PosOf(object, InputOf(object), device);
}

geom::Rect<int> ExtentsOf(const IMusicObjectView& object) { return placement::ExtentsOf(object, InputOf(object)); }

geom::Rect<int> TextBoxOf(const IMusicObjectView& object) { return placement::TextBoxOf(object, InputOf(object)); }

// The fallback renderer is static so that it still exists after the call, when the caller uses the
// painter obtained for it.
const IPartPainter* PainterOf(const IMusicObjectView& object)
{
    // A test's kind without a renderer: its part classes still reach the
    // input through the painter, and its plain parts draw nothing.
    static const PlainRenderer none;
    const RenderInput& input = InputOf(object);
    const IPartPainter* painter = input.PainterOf(object);
    return painter != nullptr ? painter : input.PainterOf(none);
}

std::vector<std::shared_ptr<IDisplayable>> PartsOf(const std::shared_ptr<IMusicObjectView>& object,
                                                   OutputDeviceType device)
{
    // A null object has no parts. The check has to come first, since InputOf takes a reference.
    if (!object) return {};
    return qs::PartsOf(object, InputOf(*object), device);
}

void Paint(const IMusicObjectView& object, platform::Dc& dc, geom::Point<int> point,
           const std::shared_ptr<IDisplayable>& part, Tick tick)
{
    // The input is looked up inside the branch, so an object whose kind has no renderer is passed
    // over without an exception, even if it belongs to no test context.
    if (const KindRenderer* renderer = RenderTable::Get().Find(object))
        renderer->Draw(object, InputOf(object), dc, point, part, tick);
}

const KindGestures& Gestures(const IMusicObjectView& object) { return GestureTable::Get().For(object); }

} // namespace qs::test
