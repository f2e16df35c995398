#pragma once

#include "common/musictypes.h"

namespace qs {

// An end-of-song mark as a line closes at it: whether the line is then
// justified, and whether the mark ends the line (end of a part or the song).
struct EndOfSongInfo {
    bool found{false};
    bool justify{false};
    bool isEnd{false};
    Tick tick{0};

    friend bool operator==(const EndOfSongInfo&, const EndOfSongInfo&) = default;
};

} // namespace qs
