#pragma once

namespace qs {

class IQSContext;
struct PageViewState;

// The page's view state of the context (where the user is in the score);
// null without a context or for a context that keeps none.
[[nodiscard]] PageViewState* ViewStateOf(const IQSContext* context);

} // namespace qs
