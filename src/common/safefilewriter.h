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
// removed.
class SafeFileWriter {
public:
    using Content = std::function<void(std::ostream&)>;

    static std::expected<void, Error> Write(const std::filesystem::path& target, const Content& content);
};

} // namespace qs
