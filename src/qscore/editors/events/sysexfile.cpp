/*
 * Moves the raw bytes of a system-exclusive message between a file and memory, without
 * interpreting them. Loading checks the size the file reports and then counts again while reading,
 * so the limit holds even if the two disagree.
 */
#include "qscore/editors/events/sysexfile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "common/safefilewriter.h"

namespace qs::dlg {

namespace fs = std::filesystem;

std::expected<SysExBytes, std::string> LoadSysExFile(const fs::path& path)
{
    const auto cannotRead = [&](const std::string& reason) {
        return std::unexpected(fmt::format("Cannot read {}: {}", path.string(), reason));
    };
    std::error_code ec;
    // A directory gives false with no error code, so a fixed text then serves as the reason.
    if (!fs::is_regular_file(path, ec)) return cannotRead(ec ? ec.message() : "it is not a file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return cannotRead(ec.message());
    // Checked before reading, so that a huge file is never taken into memory.
    if (size > kMaxSysExBytes)
        return std::unexpected(fmt::format("{} is too large for a system-exclusive message: {} bytes, at most {}",
                                           path.string(), size, kMaxSysExBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannotRead(std::strerror(errno));
    SysExBytes bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // The loop below stops one byte past the limit: 65536 bytes are enough to prove the file too
    // large. An empty file yields an empty vector, not an error.
    char c = 0;
    while (bytes.size() <= kMaxSysExBytes && in.get(c)) bytes.push_back(static_cast<std::uint8_t>(c));
    // A normal end of file sets the eof and fail bits but not the bad bit, so only a real read
    // error is reported here.
    if (in.bad()) return cannotRead("the file could not be read to its end");
    // The file may have grown since its size was asked.
    if (bytes.size() > kMaxSysExBytes)
        return std::unexpected(fmt::format("{} is too large for a system-exclusive message: more than {} bytes",
                                           path.string(), kMaxSysExBytes));
    return bytes;
}

std::expected<void, std::string> SaveSysExFile(const fs::path& path, const SysExBytes& bytes)
{
    const auto written = SafeFileWriter::Write(path, [&bytes](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
    if (!written) return std::unexpected(fmt::format("Cannot save the message: {}", written.error().text));
    return {};
}

} // namespace qs::dlg
