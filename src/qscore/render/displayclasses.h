#pragma once

namespace qs {

// Hands the display-object factory the classes of the parts that draw on
// their own, by part type; every renderer does it when it is made.
void RegisterDisplayClasses();

} // namespace qs
