/*
 * Turns the source files under the areas' folder into AreaSource records. ReadAreaSources collects
 * and sorts the paths, then hands each file's relative path and text to ReadAreaSource. That
 * derives the area from the path, takes the includes line by line through IncludeTarget, and
 * leaves the outline to OutlineOf. Includes are found in the plain text with no preprocessing, so
 * one inside a disabled #if block counts too.
 */
#include "areasource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qs::architecture {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAreasFolder = "src/qscore/";

bool IsSourceFile(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".inl";
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Include> IncludesIn(const std::string& file, const std::string& area, std::string_view text)
{
    std::vector<Include> includes;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string target = IncludeTarget(line);
        if (!target.empty()) includes.push_back({file, number, area, std::move(target)});
    }
    return includes;
}

} // namespace

AreaSource ReadAreaSource(const std::string& file, std::string_view text)
{
    AreaSource source;
    source.file = file;
    // The first four characters are dropped unchecked, so the path must start with "src/":
    // "src/qscore/song/song.h" becomes "qscore/song/song.h", the form in which other files include
    // it.
    source.includedAs = file.substr(std::string_view("src/").size());
    source.area = AreaOf(source.includedAs);
    source.isHeader = file.ends_with(".h") || file.ends_with(".hpp");
    // Counts line breaks, so a last line without one is not included.
    source.lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    source.includes = IncludesIn(file, source.area, text);
    source.outline = OutlineOf(text);
    return source;
}

std::vector<AreaSource> ReadAreaSources(const fs::path& sourceRoot)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / kAreasFolder)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the results the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<AreaSource> sources;
    for (const auto& path : files) {
        // The generic form has forward slashes on every platform, which the prefix and slash
        // searches in AreaOf rely on.
        sources.push_back(ReadAreaSource(path.lexically_relative(sourceRoot).generic_string(), ReadText(path)));
    }
    return sources;
}

std::string IncludeTarget(std::string_view line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    constexpr std::string_view keyword = "include";
    if (at == std::string_view::npos || line.compare(at, keyword.size(), keyword) != 0) return {};
    at = line.find_first_not_of(" \t", at + keyword.size());
    // Refuses a macro as the target, and also longer directives such as #include_next, where an
    // underscore follows the keyword.
    if (at == std::string_view::npos || (line[at] != '"' && line[at] != '<')) return {};
    const char close = line[at] == '"' ? '"' : '>';
    const auto end = line.find(close, at + 1);
    if (end == std::string_view::npos) return {};
    return std::string(line.substr(at + 1, end - at - 1));
}

std::string AreaOf(const std::string& target)
{
    constexpr std::string_view prefix = "qscore/";
    if (!target.starts_with(prefix)) return {};
    const auto slash = target.find('/', prefix.size());
    // A file directly in qscore has no second slash and so no area. For "qscore/song/song.h" the
    // slash is at 11 and the prefix is 7 long, which leaves the four characters "song".
    if (slash == std::string::npos) return {};
    return target.substr(prefix.size(), slash - prefix.size());
}

} // namespace qs::architecture
