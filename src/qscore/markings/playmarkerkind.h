#pragma once

namespace qs {

// Which of the song's four markers a play marker is; the values are the
// marker's sign in the music font.
enum class PlayMarkerKind : int {
    RecordFrom = 34,
    RecordTo = 35,
    PlayFrom = 36,
    PlayTo = 37,
};

} // namespace qs
