#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qs::architecture {

// The area every other area may include, and which includes none of them.
inline constexpr const char* kBase = "base";

// A group of areas that the rule file allows to reach each other.
struct GroupRule {
    std::set<std::string> areas;
    std::string reason;
    int line{0};
};

// src/qscore/include-rules.txt as read; its top comment gives the form of its lines.
struct RuleFile {
    std::set<std::string> areas;
    // (from, to) -> the line that allows it.
    std::map<std::pair<std::string, std::string>, int> allowed;
    std::vector<GroupRule> groups;
    std::vector<std::string> errors;
};

[[nodiscard]] RuleFile ReadRuleFile(const std::filesystem::path& path);

} // namespace qs::architecture
