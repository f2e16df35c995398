#pragma once

#include <string>
#include <string_view>

namespace platform {

// The family drawn in place of a face named in settings and stored songs:
// the old system faces map to metric-compatible free ones, and a record
// without a face is drawn in DejaVu Sans. Every device names the same face,
// so that a picture written for another program shows the text the screen shows.
[[nodiscard]] std::string SubstituteFace(std::string_view face);

} // namespace platform
