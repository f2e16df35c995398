#pragma once

#include <filesystem>
#include <vector>

namespace qs::test {

// The real MIDI files of other programs that the test command fetches
// (scripts/fetchrealmidi.sh) into the folder named by QS_REAL_MIDI_DIR, sorted
// by path so that runs and shards agree. Empty when the variable is not set or
// the folder holds none: a test then skips, saying so.
[[nodiscard]] std::vector<std::filesystem::path> RealMidiFiles();

// The line a test skips with when there are no real files.
[[nodiscard]] const char* NoRealMidiFilesReason();

} // namespace qs::test
