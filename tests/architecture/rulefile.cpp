/*
 * Parses the text of include rules into a RuleFile, one trimmed line at a time, and gathers
 * problems as messages instead of stopping at the first. ReadRuleFile drives the loop, and
 * ReadLine sends each line by its head to the areas set, to ReadGroup or to ReadDirection.
 * Directions and groups are checked against the areas read so far, so the areas line must stand
 * above them.
 */
#include "rulefile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qs::architecture {
namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsAreaName(const std::string& word)
{
    // all_of holds for an empty range, so the empty word that a failed extraction leaves in
    // ReadDirection must be refused separately.
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A line's head (before its first ':') and the rest.
std::pair<std::string, std::string> SplitAtColon(const std::string& line)
{
    // Only the first colon splits, so a reason may hold colons itself. A line without one comes
    // back whole with an empty rest, which the callers report as a missing reason.
    const auto colon = line.find(':');
    if (colon == std::string::npos) return {line, {}};
    return {Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
}

// "from -> to: reason". A direction the design does not want is not written
// down as allowed for now: it is removed from the code instead.
void ReadDirection(const std::string& head, const std::string& reason, int number, const std::string& line,
                   RuleFile& rules)
{
    const std::string where = "include-rules.txt:" + std::to_string(number) + ": ";
    std::istringstream words(head);
    std::string from, arrow, to, extra;
    words >> from >> arrow >> to >> extra;
    // Tested before the general form, which would also refuse a fourth word but with a less
    // helpful message.
    if (extra == "debt") {
        rules.errors.push_back(where + "marks a direction as debt; remove the includes instead: " + line);
    } else if (arrow != "->" || !IsAreaName(from) || !IsAreaName(to) || !extra.empty() || reason.empty()) {
        rules.errors.push_back(where + "is neither an areas line, a group nor a rule with a reason: " + line);
    } else if (!rules.areas.contains(from) || !rules.areas.contains(to)) {
        rules.errors.push_back(where + "names an area missing from the areas line: " + line);
    } else if (from == to || from == kBase || to == kBase) {
        rules.errors.push_back(where + "base and an area's own files need no rule: " + line);
    } else if (!rules.allowed.emplace(std::make_pair(from, to), number).second) {
        rules.errors.push_back(where + "repeats a rule: " + line);
    }
}

bool InAnotherGroup(const RuleFile& rules, const std::string& area)
{
    return std::any_of(rules.groups.begin(), rules.groups.end(),
                       [&](const GroupRule& group) { return group.areas.contains(area); });
}

// "group: a b c: reason".
void ReadGroup(const std::string& rest, int number, const std::string& line, RuleFile& rules)
{
    const std::string where = "include-rules.txt:" + std::to_string(number) + ": ";
    // The head "group" is already cut off, so "a b c: reason" splits here into the names and the
    // reason.
    const auto [names, reason] = SplitAtColon(rest);
    const std::vector<std::string> areas = Words(names);
    const std::set<std::string> unique(areas.begin(), areas.end());
    const auto bad = [&](const std::string& area) {
        return !rules.areas.contains(area) || area == kBase || InAnotherGroup(rules, area);
    };
    // A repeated name makes the set smaller than the list: "a b b" gives 3 words but 2 unique ones
    // and is refused.
    if (reason.empty() || unique.size() < 2 || unique.size() != areas.size()) {
        rules.errors.push_back(where + "a group names two or more areas, each once, and a reason: " + line);
    } else if (std::any_of(areas.begin(), areas.end(), bad)) {
        rules.errors.push_back(where +
                               "a group names areas of the areas line, not base, and none of another group: " + line);
    } else {
        rules.groups.push_back({unique, reason, number});
    }
}

void ReadLine(const std::string& line, int number, RuleFile& rules)
{
    const auto [head, rest] = SplitAtColon(line);
    if (head == "areas") {
        // Several areas lines add up, and a repeated name changes nothing.
        for (const auto& name : Words(rest)) rules.areas.insert(name);
    } else if (head == "group") {
        ReadGroup(rest, number, line, rules);
    } else {
        ReadDirection(head, rest, number, line, rules);
    }
}

} // namespace

RuleFile ReadRuleFile(const std::filesystem::path& path)
{
    RuleFile rules;
    std::ifstream in(path);
    // Returning here keeps an unreadable file to one error, without the complaint about base
    // below.
    if (!in) {
        rules.errors.push_back("cannot read " + path.string());
        return rules;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match the file.
        ++number;
        line = Trim(line);
        if (!line.empty() && line.front() != '#') ReadLine(line, number, rules);
    }
    if (!rules.areas.contains(kBase)) rules.errors.push_back("include-rules.txt: the areas line lacks base");
    return rules;
}

} // namespace qs::architecture
