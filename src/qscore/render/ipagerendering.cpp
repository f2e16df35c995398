/*
 * Finds the page rendering role on a context and returns a pointer to the input it keeps, which
 * callers must test for null.
 */
#include "qscore/render/ipagerendering.h"

#include "qscore/context/rolefinder.h"

namespace qs {

const RenderInput* RenderInputOf(const IQSContext* context)
{
    const auto* rendering = FindRole<IPageRendering>(context);
    return rendering != nullptr ? &rendering->GetRenderInput() : nullptr;
}

const RenderInput* RenderInputOf(const IQSContext& context) { return RenderInputOf(&context); }

} // namespace qs
