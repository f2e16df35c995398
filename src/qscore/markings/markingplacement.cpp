/*
 * Looks up a tick's x on the context's layout; a missing layout becomes an error, and the layout's
 * own result is returned unchanged.
 */
#include "qscore/markings/markingplacement.h"

#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"

namespace qs::markingplacement {

std::expected<int, Error> XForTick(const IQSContext* context, Tick tick, RuleMarkType type)
{
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    return layout->GetXPosForTick(tick, type);
}

} // namespace qs::markingplacement
