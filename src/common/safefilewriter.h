#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <ostream>

#include "common/error.h"

namespace qs {

// Replaces a file without ever leaving a half-written one in its place: the new
// content goes to a temporary file in the same folder, is flushed and synced to
// disk, and only then renamed over the old file. Any failure (the callback
// throwing or leaving the stream failed, a full disk, a missing folder) is
// returned as an error, the old file stays as it was and the temporary file is
// removed. A file the user made write-protected is never replaced, nor
// anything that is not a regular file (a folder, a pipe, a device node),
// whether named or reached through a link.
class SafeFileWriter {
public:
    using Content = std::function<void(std::ostream&)>;

    // Before writing, removes what earlier writes of the same target that were
    // killed part-way left behind.
    static std::expected<void, Error> Write(const std::filesystem::path& target, const Content& content);

    // True when the target exists and nobody may write it: none of its write
    // permissions is set, or this process may not write it. The permissions
    // count even where the system would let this process write regardless.
    [[nodiscard]] static bool IsWriteProtected(const std::filesystem::path& target);

    // Removes the temporary files of this writer for the target (hidden,
    // named after it, with a random part) that have not changed for a while,
    // so that a write still running in another process keeps its own.
    static void RemoveStaleTemporaries(const std::filesystem::path& target);
};

} // namespace qs
