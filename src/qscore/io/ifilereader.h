#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "common/musictypes.h"

namespace qs {
class Filter;
class ISong;
} // namespace qs

namespace qs::io {

// Makes the empty song that a reader fills; the reader calls it once.
using SongFactory = std::function<std::shared_ptr<ISong>()>;

// The kinds of objects a load made and how many of each, ordered by kind.
using LoadCounts = std::map<std::string, unsigned>;

// What a load hands back: the song (empty when none was made), the counts and
// whether the load succeeded.
using LoadResult = std::tuple<std::shared_ptr<ISong>, LoadCounts, bool>;

// Makes a song from a file. One reader serves one load on the user-interface
// thread and is then dropped.
class IFileReader {
public:
    virtual ~IFileReader() = default;

    // With relativeToBar set, ticks in the file count from the start of `bar`;
    // `tick` is added to every tick read. A null filter keeps everything.
    virtual LoadResult LoadFile(const std::filesystem::path& path, const SongFactory& makeSong, Bar bar, Tick tick,
                                bool relativeToBar, const Filter* filter) = 0;
};

} // namespace qs::io
