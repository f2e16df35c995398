#pragma once

namespace qs::dlg {

// What the "End of Song Marker" dialog edits.
struct EndOfSongArgs {
    // 0 ignore, 1 end of part, 2 end of song.
    int choice{2};
    bool justify{true};
};

} // namespace qs::dlg
