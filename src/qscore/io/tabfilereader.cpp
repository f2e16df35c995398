#include "qscore/io/tabfilereader.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "common/parsehelpers.h"
#include "common/textcase.h"
#include "qscore/base/names/builtintables.h"

namespace qs::io {

namespace {

void DropTrailingCr(std::string& line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

std::unexpected<Error> FailedToOpen(const std::filesystem::path& path)
{
    return ErrorResult("Failed to open file: " + path.string());
}

} // namespace

TabFileReader::TabFileReader(std::filesystem::path path) : m_path(std::move(path)) {}

std::expected<std::vector<std::string>, Error> TabFileReader::LoadFile()
{
    std::error_code ec;
    // A folder opens as a stream on this system but reads as nothing.
    if (std::filesystem::is_directory(m_path, ec)) return FailedToOpen(m_path);
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return FailedToOpen(m_path);

    std::vector<std::string> lines;
    bool headerSeen = false;
    std::string line;
    while (std::getline(in, line)) {
        DropTrailingCr(line);
        if (TrimSpace(line).empty()) continue;
        if (!headerSeen) {
            if (ToLowerAscii(line) != ToLowerAscii(TabListTitle)) {
                return ErrorResult(fmt::format("invalid guitar tab file; got {} expected {}", line, TabListTitle));
            }
            headerSeen = true;
            continue;
        }
        lines.push_back(line);
    }
    if (in.bad()) return ErrorResult("Error reading file: " + m_path.string());
    return lines;
}

} // namespace qs::io
