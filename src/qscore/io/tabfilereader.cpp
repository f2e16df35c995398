/*
 * Loads a guitar-tab list by cutting the file's text into lines and checking the first non-blank
 * one against the expected title. A failed read or a wrong title comes back as an error.
 */
#include "qscore/io/tabfilereader.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "common/parsehelpers.h"
#include "common/supportfile.h"
#include "common/textcase.h"
#include "qscore/base/names/builtintables.h"

namespace qs::io {

TabFileReader::TabFileReader(std::filesystem::path path) : m_path(std::move(path)) {}

std::expected<std::vector<std::string>, Error> TabFileReader::LoadFile()
{
    const auto text = ReadSupportFile(m_path);
    if (!text) return ErrorResult(fmt::format("Failed to open file: {}: {}", m_path.string(), text.error().text));

    std::vector<std::string> lines;
    bool headerSeen = false;
    // The views point into the loaded text, so lines are copied into strings before it goes away.
    std::string_view rest = *text;
    while (!rest.empty()) {
        // A last line without a line feed is still taken, and the rest then becomes empty to end
        // the loop.
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (TrimSpace(line).empty()) continue;
        if (!headerSeen) {
            // Case is ignored but spaces are not: the title line is compared untrimmed.
            if (!EqualsIgnoreCase(line, TabListTitle)) {
                return ErrorResult(
                    fmt::format("invalid guitar tab file; got {} expected {}", QuoteLine(line), TabListTitle));
            }
            headerSeen = true;
            continue;
        }
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace qs::io
