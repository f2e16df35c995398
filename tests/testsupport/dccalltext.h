#pragma once

#include <string>
#include <vector>

#include "testsupport/recordingdc.h"

namespace qs::test {

// One call of a RecordingDc as one line of text: its name, then what it set
// or drew. State changes show the value they set (a pen, a font ...); drawing
// calls show their points in logical units and their text quoted, with bytes
// outside printable ASCII as \xNN, so every line is stable and readable.
[[nodiscard]] std::string DcCallText(const DcCall& call);
[[nodiscard]] std::vector<std::string> DcCallLines(const std::vector<DcCall>& calls);

} // namespace qs::test
