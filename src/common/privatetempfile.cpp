/*
 * Creates empty files that only their owner can read or write, and remembers the temporary ones so
 * that unused ones can be cleared at the end of a run. Both makers close the descriptor at once,
 * so a caller opens the file again by its path. The remembered paths form one process-wide list,
 * guarded by a mutex; files from MakePrivateFile never enter it.
 */
#include "common/privatetempfile.h"

#include <cerrno>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fmt/format.h>

namespace qs {
namespace {

struct MadeFiles {
    std::mutex mutex;
    std::vector<std::filesystem::path> paths;
};

MadeFiles& Made()
{
    static MadeFiles made;
    return made;
}

} // namespace

std::expected<std::filesystem::path, Error> MakePrivateTempFile(std::string_view stem, std::string_view suffix)
{
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec);
    if (ec) return ErrorResult(fmt::format("no temporary folder: {}", ec.message()));
    // With the stem "log" and the suffix ".txt" the name is "log-XXXXXX.txt", and mkstemps is told
    // to skip the last 4 characters to find the X's.
    const std::string pattern = (folder / fmt::format("{}-XXXXXX{}", stem, suffix)).string();
    // mkstemps writes the chosen characters into its argument, so it needs a writable copy ending
    // in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Made new (never an existing file or link), with the owner's permissions only.
    const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        return ErrorResult(fmt::format("cannot make a file in {}: {}", folder.string(),
                                       std::error_code(errno, std::generic_category()).message()));
    }
    ::close(fd);
    std::filesystem::path path(name.data());
    const std::scoped_lock lock(Made().mutex);
    Made().paths.push_back(path);
    return path;
}

void RemoveEmptyPrivateTempFiles()
{
    const std::scoped_lock lock(Made().mutex);
    for (const auto& path : Made().paths) {
        std::error_code ec;
        // symlink_status does not follow links, so a link now standing at the path is kept. `!ec`
        // comes last because file_size sets it.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
            std::filesystem::file_size(path, ec) == 0 && !ec)
            std::filesystem::remove(path, ec);
    }
    Made().paths.clear();
}

std::expected<void, Error> MakePrivateFile(const std::filesystem::path& path)
{
    // O_EXCL makes the open fail if the name is taken, even by a dangling link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return ErrorResult(fmt::format("cannot make {}: {}", path.string(),
                                       std::error_code(errno, std::generic_category()).message()));
    }
    ::close(fd);
    return {};
}

} // namespace qs
