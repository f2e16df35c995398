#pragma once

#include <filesystem>
#include <string>

#include "common/musictypes.h"

namespace qs {
class Filter;
class ISong;
} // namespace qs

namespace qs::io {

// Writes a song to a file. One writer serves one save on the user-interface
// thread and is then dropped.
class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    // `from` is where a selection image starts (0 for whole files); `revision`
    // is the binary song format's revision to write, which other writers
    // ignore; wholeSong false writes only the song's selection. True when the
    // file was written whole.
    virtual bool SaveFile(ISong* song, const std::filesystem::path& path, Tick from, int revision, bool wholeSong,
                          const Filter* filter) = 0;
    // Why the last save wrote nothing, in a few words; empty when the writer
    // gave no reason.
    [[nodiscard]] virtual std::string GetFailure() const = 0;
};

} // namespace qs::io
