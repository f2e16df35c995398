/*
 * Opens files by path while making sure that they are regular ones, for reading whole or for
 * starting afresh. Both ways open without blocking first and then ask fstat about the open
 * descriptor, so the file that was checked is the very one read or emptied, even if the name is
 * given to another file meanwhile. Problems come back as short texts without the path.
 */
#include "common/regularfile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace qs {

namespace {

// Owns the descriptor, so that each early return of ReadRegularFile closes it. Copying is ruled
// out because two owners would close the same number twice.
class OpenFile {
public:
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    explicit OpenFile(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {}
    ~OpenFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int Get() const { return m_fd; }

private:
    int m_fd;
};

std::string Reason(int error)
{
    switch (error) {
    case ENOENT:
        return "the file does not exist";
    case EACCES:
        return "the file may not be read";
    default:
        return std::string("the file cannot be read (") + std::strerror(error) + ")";
    }
}

} // namespace

std::string NotRegularFileReason(mode_t mode)
{
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (!S_ISREG(mode)) return "it is not a regular file but a device, pipe or socket";
    return {};
}

std::optional<std::string> StartRegularFile(const std::filesystem::path& path)
{
    // O_TRUNC is left out on purpose: the content may go only once fstat has shown a regular file.
    // Opening a pipe that has no reader fails with ENXIO here instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Kept before anything else can change errno.
        const int error = errno;
        if (error == ELOOP) return "it is a symbolic link";
        if (error == ENXIO) return "it is not a regular file";
        return std::error_code(error, std::generic_category()).message();
    }
    // Stays empty on success. The checks run in order and stop at the first failure, with
    // ftruncate last, so a refused target keeps its content.
    std::optional<std::string> problem;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        problem = std::error_code(errno, std::generic_category()).message();
    } else if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        problem = std::error_code(errno, std::generic_category()).message();
    }
    ::close(fd);
    return problem;
}

std::expected<std::vector<std::uint8_t>, Error> ReadRegularFile(const std::filesystem::path& path,
                                                                std::uintmax_t largest)
{
    const OpenFile file(path);
    if (file.Get() < 0) return ErrorResult(Reason(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return ErrorResult(Reason(errno));
    if (auto reason = NotRegularFileReason(status.st_mode); !reason.empty()) return ErrorResult(std::move(reason));
    // Compared before the buffer is allocated, so the limit also bounds the memory taken. A file
    // of exactly `largest` bytes is still read.
    if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        return ErrorResult(fmt::format("the file is {} bytes long, far more than such a file has (at most {} are read)",
                                       status.st_size, largest));
    }

    // A file that grows while it is read is taken at the size it had.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    // One read may deliver less than asked for, so the loop goes on from `filled`; a call
    // interrupted by a signal is repeated.
    while (filled < bytes.size()) {
        const auto got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ErrorResult(Reason(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // If a file of 100 bytes is cut to 60 during the read, the next read gives 0 and the 40
    // unfilled bytes are dropped here.
    bytes.resize(filled);
    return bytes;
}

} // namespace qs
