#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qs::architecture {

// What a scan of the model's files found beside a list of the files still
// allowed what it looks for: each as "file: what", sorted.
struct ListDifference {
    // Found and not on the list: what a change must not add.
    std::vector<std::string> unlisted;
    // On the list and found no more: what the list must drop, so that it
    // only shrinks.
    std::vector<std::string> gone;
};

// Scans every file with one of the extensions (".h") under each of the areas of
// src/qscore; a file is named by its path from there ("markings/clef.cpp").
[[nodiscard]] ListDifference
CompareWithList(const std::vector<std::string>& areas, const std::set<std::string>& extensions,
                const std::function<std::set<std::string>(std::string_view text)>& scan,
                const std::function<std::set<std::string>(const std::string& file)>& listed,
                std::string_view suffix = {});

// The lines, each on its own indented line, for a failure message.
[[nodiscard]] std::string Listed(const std::vector<std::string>& lines);

} // namespace qs::architecture
