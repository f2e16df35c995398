#pragma once

#include "qscore/display/draworder.h"

namespace qs {

class IDisplayable;
class ISong;

// Where the page's build (GetDataToCompute) draws the part among the others
// of the song's page, as it stands now. The parts a line's layout makes (its
// staves, bar lines and the signs it carries) share one place, as they are
// never made again on their own; an object the build would not find is
// drawn after everything.
[[nodiscard]] DrawOrder PartDrawOrder(const ISong& song, const IDisplayable& part);

} // namespace qs
