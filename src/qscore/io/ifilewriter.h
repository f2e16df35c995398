#pragma once

#include <filesystem>
#include <string>

#include "common/musictypes.h"

namespace platform {
class IUserInteraction;
}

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

    // Where the report of a problem shows its message box when "Debug.ShowError" is on; none by default.
    virtual void SetUserInteraction(platform::IUserInteraction* userInteraction) = 0;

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
