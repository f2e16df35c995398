#include "common/safefilewriter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "common/descriptorstreambuffer.h"
#include "common/regularfile.h"

namespace qs {

namespace fs = std::filesystem;

namespace {

std::unexpected<Error> WriteFailure(const fs::path& target, const std::string& reason)
{
    return ErrorResult(fmt::format("cannot write {}: {}", target.string(), reason));
}

std::string LastSystemError() { return std::strerror(errno); }

// Writing through a symbolic link must replace the file it points to, not the link.
fs::path ResolveTarget(const fs::path& target)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        auto resolved = fs::weakly_canonical(target, ec);
        if (!ec) {
            return resolved;
        }
    }
    return target;
}

// A temporary file that has not changed for this long belongs to no running write.
constexpr auto kStaleAfter = std::chrono::minutes(1);
constexpr std::size_t kRandomDigits = 16;
constexpr std::string_view kTemporaryEnd = ".tmp";

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path{"."}; }

// ".NAME.<16 hexadecimal digits>.tmp"
std::string TemporaryName(const fs::path& target, std::uint64_t random)
{
    return fmt::format(".{}.{:0{}x}{}", target.filename().string(), random, kRandomDigits, kTemporaryEnd);
}

bool IsTemporaryNameOf(const fs::path& target, const std::string& name)
{
    const std::string start = "." + target.filename().string() + ".";
    if (name.size() != start.size() + kRandomDigits + kTemporaryEnd.size() || !name.starts_with(start) ||
        !name.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::string_view digits = std::string_view(name).substr(start.size(), kRandomDigits);
    return std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A name of our own in the target's folder, created exclusively so that two
// writers never share one temporary file. The mode honours the umask like any
// new file; an existing target's mode is copied over later.
std::expected<fs::path, std::string> CreateTemporary(const fs::path& target)
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const auto folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = folder / TemporaryName(target, random());
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST) {
            return std::unexpected(LastSystemError());
        }
    }
    return std::unexpected(std::string{"no free temporary file name"});
}

void KeepModeOf(const fs::path& target, const fs::path& temporary)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::chmod(temporary.c_str(), old.st_mode & 07777);
    }
}

// The rename itself lives in the folder's entry; syncing the folder makes it
// survive a power cut. Failing that is no reason to report the write as failed.
void SyncFolder(const fs::path& target)
{
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A failure is told by the system's reason ("No space left on device"); a
// stream the content left failed with no failed write behind it is only a
// "write error".
std::expected<void, std::string> WriteContent(const fs::path& temporary, const SafeFileWriter::Content& content)
{
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return std::unexpected(std::string{"cannot open a temporary file: "} + LastSystemError());
    }
    DescriptorStreamBuffer buffer(fd);
    std::ostream out(&buffer);
    try {
        content(out);
    } catch (const std::exception&) {
        // A writer that throws on its failed stream (the configuration's) was
        // stopped by the disk, whose reason says more.
        if (buffer.Error() != 0) return std::unexpected(std::string{std::strerror(buffer.Error())});
        throw;
    }
    out.flush();
    const bool streamFailed = !out;
    if (const int error = buffer.Finish(); error != 0) {
        return std::unexpected(std::string{std::strerror(error)});
    }
    if (streamFailed) {
        return std::unexpected(std::string{"write error"});
    }
    return {};
}

} // namespace

bool SafeFileWriter::IsWriteProtected(const fs::path& requested)
{
    const auto target = ResolveTarget(requested);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0;
}

void SafeFileWriter::RemoveStaleTemporaries(const fs::path& requested)
{
    const auto target = ResolveTarget(requested);
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(FolderOf(target), ec), end; !ec && entry != end; entry.increment(ec)) {
        std::error_code ignored;
        if (!IsTemporaryNameOf(target, entry->path().filename().string()) || !entry->is_regular_file(ignored)) {
            continue;
        }
        const auto changed = entry->last_write_time(ignored);
        if (!ignored && now - changed >= kStaleAfter) {
            fs::remove(entry->path(), ignored);
        }
    }
}

std::expected<void, Error> SafeFileWriter::Write(const fs::path& requested, const Content& content)
{
    const auto target = ResolveTarget(requested);
    if (IsWriteProtected(target)) {
        return WriteFailure(requested, "the file is write-protected");
    }
    // The rename would put a file in place of a pipe or a device node.
    if (struct stat status{}; ::stat(target.c_str(), &status) == 0) {
        if (auto reason = NotRegularFileReason(status.st_mode); !reason.empty()) {
            return WriteFailure(requested, reason);
        }
    }
    RemoveStaleTemporaries(target);
    auto temporary = CreateTemporary(target);
    if (!temporary) {
        return WriteFailure(requested, temporary.error());
    }
    auto discard = [&] {
        std::error_code ignored;
        fs::remove(*temporary, ignored);
    };

    std::expected<void, std::string> written;
    try {
        written = WriteContent(*temporary, content);
    } catch (const std::exception& e) {
        written = std::unexpected(std::string{e.what()});
    } catch (...) {
        discard();
        throw;
    }
    if (!written) {
        discard();
        return WriteFailure(requested, written.error());
    }

    KeepModeOf(target, *temporary);
    if (::rename(temporary->c_str(), target.c_str()) != 0) {
        const auto reason = LastSystemError();
        discard();
        return WriteFailure(requested, reason);
    }
    SyncFolder(target);
    return {};
}

} // namespace qs
