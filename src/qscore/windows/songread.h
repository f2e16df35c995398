#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/io/ifilereader.h"

namespace qs {

class ISong;

// What reading a song file gave the main window: the song and its counts
// when it could be read, else why not; and what a damaged file lost.
struct SongRead {
    std::shared_ptr<ISong> song;
    io::LoadCounts counts;
    bool ok{false};
    std::string failure;
    std::vector<std::string> damage;
};

} // namespace qs
