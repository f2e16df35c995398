/*
 * Reaches the layout and pages through the context's IPageLayout role; the reference overloads
 * forward to the pointer ones, which return null when the role is not found.
 */
#include "qscore/layout/ipagelayout.h"

#include "qscore/context/rolefinder.h"

namespace qs {

Layout* LayoutOf(const IQSContext* context)
{
    // A null context is passed on to FindRole as it is.
    const IPageLayout* pages = FindRole<IPageLayout>(context);
    return pages != nullptr ? pages->GetLayout() : nullptr;
}

Layout* LayoutOf(const IQSContext& context) { return LayoutOf(&context); }

PageDetails* PageDetailsOf(const IQSContext* context)
{
    const IPageLayout* pages = FindRole<IPageLayout>(context);
    return pages != nullptr ? pages->GetPageDetails() : nullptr;
}

PageDetails* PageDetailsOf(const IQSContext& context) { return PageDetailsOf(&context); }

} // namespace qs
