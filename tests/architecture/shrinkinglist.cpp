/*
 * Compares what a scan finds in source files with what a list allows for them, and reports the
 * differences both ways. The caller supplies the scan and the list as functions, so this code only
 * walks the directories, reads the files and sorts the results.
 */
#include "shrinkinglist.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qs::architecture {

namespace fs = std::filesystem;

ListDifference CompareWithList(const std::vector<std::string>& areas, const std::set<std::string>& extensions,
                               const std::function<std::set<std::string>(std::string_view text)>& scan,
                               const std::function<std::set<std::string>(const std::string& file)>& listed,
                               std::string_view suffix)
{
    const fs::path root = fs::path{QS_SOURCE_ROOT} / "src" / "qscore";
    ListDifference difference;
    for (const auto& area : areas) {
        // Throws if an area has no directory, so a misspelt area does not pass as an empty one.
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            if (!extensions.contains(entry.path().extension().string())) continue;
            // Forward slashes on every platform, so the name can match the list's keys.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const auto found = scan(text);
            const auto allowed = listed(name);
            // With a and b found and b and c allowed, a is unlisted and c is gone.
            for (const auto& what : found) {
                if (!allowed.contains(what)) difference.unlisted.push_back(name + ": " + what + std::string{suffix});
            }
            for (const auto& what : allowed) {
                if (!found.contains(what)) difference.gone.push_back(name + ": " + what + std::string{suffix});
            }
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(difference.unlisted);
    std::ranges::sort(difference.gone);
    return difference;
}

std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

} // namespace qs::architecture
