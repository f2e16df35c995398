#pragma once

namespace qs {

// Hands the display-object factory the classes of the parts that draw on
// their own, by part type; the render table does it when it is built.
void RegisterDisplayClasses();

} // namespace qs
