#pragma once

#include <string>

namespace qs {

// Where a stave's title is drawn.
enum class StaveTitlePosition : int {
    Above = 0,
    Below = 1,
    Left = 2,
    Disabled = 3,
};

// The stored name of a position: "Above", "Below", "Left", "Disabled"; empty outside the table.
std::string ToString(StaveTitlePosition position);
// Names are compared exactly; anything else, the empty text included, gives Disabled.
StaveTitlePosition StaveTitlePositionFromName(const std::string& name);

} // namespace qs
