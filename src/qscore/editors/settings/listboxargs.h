#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qs::dlg {

inline constexpr int kConfigurationDialogId = 4012;
inline constexpr int kStatisticsDialogId = 4041;

// The rows of a list that only shows facts; a row "label<TAB>value" shows
// its value in a column of its own.
struct ListBoxArgs {
    std::vector<std::string> rows;
    int selIndex{-1};
};

// A label, its value and an empty row.
void AddTextEntry(ListBoxArgs& list, const std::string& label, const std::string& value);
// A label, a path, "<file not found>" when nothing is there, and an empty row.
void AddFileEntry(ListBoxArgs& list, const std::string& label, const std::filesystem::path& path);
// The label, a tab and the number.
void AddCountLine(ListBoxArgs& list, const std::string& label, long long number);

} // namespace qs::dlg
