/*
 * Finds a context's display list by looking up its IPageParts role, and yields null where that
 * role is absent.
 */
#include "qscore/display/ipageparts.h"

#include "qscore/context/rolefinder.h"

namespace qs {

DisplayList* DisplayListOf(const IQSContext* context)
{
    const auto* parts = FindRole<IPageParts>(context);
    return parts != nullptr ? parts->GetDisplayList() : nullptr;
}

DisplayList* DisplayListOf(const IQSContext& context) { return DisplayListOf(&context); }

} // namespace qs
