#pragma once

// What the road may still find on a file while its mend is made elsewhere:
// the step, the files it is seen on and the fault, named so the finding can
// be routed. Every other difference fails the test.

#include <string>

#include "wholeroad.h"

namespace qs::test {

// Fails the test for every step that kept less than the file sounds, unless
// the fault behind it is awaited; an awaited fault is told in the output,
// with what it changed, and so is one that no longer shows.
void CheckRoad(const std::string& file, const RoadReport& report);

} // namespace qs::test
