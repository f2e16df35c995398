// Every include between the areas of src/qscore follows a direction that
// src/qscore/include-rules.txt allows; docs/architecture.md explains the areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot{QS_SOURCE_ROOT};
const fs::path kAreasRoot = kSourceRoot / "src" / "qscore";
const fs::path kRuleFile = kAreasRoot / "include-rules.txt";

// The area every other area may include, and which includes none of them.
constexpr const char* kBase = "base";

struct Rules {
    std::set<std::string> areas;
    // (from, to) -> the rule file's line that allows it.
    std::map<std::pair<std::string, std::string>, int> allowed;
    std::vector<std::string> errors;
};

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsAreaName(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The target of an #include line ("qscore/song/song.h" or "vector"); empty
// for any other line.
std::string IncludeTarget(const std::string& line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    constexpr std::string_view keyword = "include";
    if (at == std::string::npos || line.compare(at, keyword.size(), keyword) != 0) return {};
    at = line.find_first_not_of(" \t", at + keyword.size());
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return {};
    const char close = line[at] == '"' ? '"' : '>';
    const auto end = line.find(close, at + 1);
    if (end == std::string::npos) return {};
    return line.substr(at + 1, end - at - 1);
}

// Lines are "areas: a b c" or "from -> to: reason"; '#' starts a comment line
// and blank lines are skipped. A direction the design does not want is not
// written down as allowed for now: it is removed from the code instead.
Rules ReadRules()
{
    Rules rules;
    std::ifstream in(kRuleFile);
    if (!in) {
        rules.errors.push_back("cannot read " + kRuleFile.string());
        return rules;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "include-rules.txt:" + std::to_string(number) + ": ";
        const auto colon = line.find(':');
        const std::string head = colon == std::string::npos ? line : Trim(line.substr(0, colon));
        const std::string reason = colon == std::string::npos ? std::string{} : Trim(line.substr(colon + 1));
        if (head == "areas") {
            std::istringstream names(reason);
            for (std::string name; names >> name;) rules.areas.insert(name);
            continue;
        }
        // "from -> to", then a reason.
        std::istringstream words(head);
        std::string from, arrow, to, extra;
        words >> from >> arrow >> to >> extra;
        if (extra == "debt") {
            rules.errors.push_back(where + "marks a direction as debt; remove the includes instead: " + line);
        } else if (arrow != "->" || !IsAreaName(from) || !IsAreaName(to) || !extra.empty() || reason.empty()) {
            rules.errors.push_back(where + "is neither an areas line nor a rule with a reason: " + line);
        } else if (!rules.areas.contains(from) || !rules.areas.contains(to)) {
            rules.errors.push_back(where + "names an area missing from the areas line: " + line);
        } else if (from == to || from == kBase || to == kBase) {
            rules.errors.push_back(where + "base and an area's own files need no rule: " + line);
        } else if (!rules.allowed.emplace(std::make_pair(from, to), number).second) {
            rules.errors.push_back(where + "repeats a rule: " + line);
        }
    }
    if (!rules.areas.contains(kBase)) rules.errors.push_back("include-rules.txt: the areas line lacks base");
    return rules;
}

struct Include {
    std::string file; // relative to the source root
    int line{0};
    std::string fromArea;
    std::string target; // as written between the quotes or brackets
};

bool IsSourceFile(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".inl";
}

std::vector<Include> ScanIncludes()
{
    std::vector<Include> result;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAreasRoot)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const fs::path relative = path.lexically_relative(kAreasRoot);
        // A file in a subfolder (dlg/markings, editors/notes) belongs to the area of its top folder.
        const std::string fromArea = relative.begin()->string();
        std::ifstream in(path);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::string target = IncludeTarget(text);
            if (!target.empty()) {
                result.push_back(
                    {path.lexically_relative(kSourceRoot).generic_string(), number, fromArea, std::move(target)});
            }
        }
    }
    return result;
}

// Scanned once for all the tests.
const std::vector<Include>& Includes()
{
    static const std::vector<Include> includes = ScanIncludes();
    return includes;
}

// "qscore/song/song.h" -> "song"; empty for an include outside src/qscore.
std::string AreaOf(const std::string& target)
{
    constexpr std::string_view prefix = "qscore/";
    if (!target.starts_with(prefix)) return {};
    const auto slash = target.find('/', prefix.size());
    if (slash == std::string::npos) return {};
    return target.substr(prefix.size(), slash - prefix.size());
}

std::string Describe(const Include& include, const std::string& what)
{
    return include.file + ":" + std::to_string(include.line) + ": " + what + " (#include \"" + include.target + "\")";
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

TEST(IncludeRules, RuleFileReads)
{
    const Rules rules = ReadRules();
    EXPECT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    EXPECT_FALSE(rules.allowed.empty());
}

TEST(IncludeRules, EveryFileLiesInAKnownArea)
{
    const Rules rules = ReadRules();
    std::vector<std::string> unknown;
    for (const auto& entry : fs::directory_iterator(kAreasRoot)) {
        if (entry.is_directory() && !rules.areas.contains(entry.path().filename().string())) {
            unknown.push_back(entry.path().lexically_relative(kSourceRoot).generic_string() +
                              ": a folder that the areas line of include-rules.txt does not name");
        }
    }
    EXPECT_TRUE(unknown.empty()) << JoinLines(unknown);
}

TEST(IncludeRules, IncludesBetweenAreasFollowTheRules)
{
    const Rules rules = ReadRules();
    ASSERT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    const std::vector<Include>& includes = Includes();
    ASSERT_FALSE(includes.empty()) << "no include found under " << kAreasRoot;
    std::vector<std::string> violations;
    for (const auto& include : includes) {
        const std::string to = AreaOf(include.target);
        if (to.empty() || to == include.fromArea || to == kBase) continue;
        if (!rules.areas.contains(to)) {
            violations.push_back(Describe(include, "includes an area that include-rules.txt does not name"));
        } else if (!rules.allowed.contains({include.fromArea, to})) {
            violations.push_back(Describe(include, include.fromArea + " -> " + to + " is not allowed"));
        }
    }
    EXPECT_TRUE(violations.empty()) << "includes between areas that src/qscore/include-rules.txt does not allow:"
                                    << JoinLines(violations);
}

// Base is the vocabulary: it uses src/common, src/qscleancore and the
// standard and third-party libraries, and nothing of a higher folder.
TEST(IncludeRules, BaseIncludesOnlyTheLowestFolders)
{
    const std::vector<std::string> allowedPrefixes{"common/", "qscleancore/", "qscore/base/", "boost/",
                                                   "fmt/",    "gsl/",         "nlohmann/",    "sanitizer/"};
    std::vector<std::string> violations;
    for (const auto& include : Includes()) {
        if (include.fromArea != kBase || include.target.find('/') == std::string::npos) continue;
        const bool allowed = std::any_of(allowedPrefixes.begin(), allowedPrefixes.end(),
                                         [&](const std::string& prefix) { return include.target.starts_with(prefix); });
        if (!allowed) violations.push_back(Describe(include, "base includes a folder above it"));
    }
    EXPECT_TRUE(violations.empty()) << JoinLines(violations);
}

// The areas whose folders (or subfolders) hold at least one source file.
std::set<std::string> AreasWithSources()
{
    std::set<std::string> areas;
    for (const auto& entry : fs::recursive_directory_iterator(kAreasRoot)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path()))
            areas.insert(entry.path().lexically_relative(kAreasRoot).begin()->string());
    }
    return areas;
}

// A rule that no include needs any more is removed, so that the file keeps
// showing the directions the code really has. The rules of an area that has
// no source file yet are written before its first file and wait for it.
TEST(IncludeRules, EveryRuleIsUsed)
{
    const Rules rules = ReadRules();
    ASSERT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& include : Includes()) used.insert({include.fromArea, AreaOf(include.target)});
    const std::set<std::string> withSources = AreasWithSources();
    std::vector<std::string> unused;
    for (const auto& [direction, line] : rules.allowed) {
        const bool waiting = !withSources.contains(direction.first) || !withSources.contains(direction.second);
        if (!used.contains(direction) && !waiting) {
            unused.push_back("include-rules.txt:" + std::to_string(line) + ": " + direction.first + " -> " +
                             direction.second + " is allowed but no file uses it; remove the rule");
        }
    }
    EXPECT_TRUE(unused.empty()) << JoinLines(unused);
}

// The pairs of areas whose files include each other both ways, as the design
// ties them. Any other pair that does is a cycle to break, not to allow.
const std::map<std::pair<std::string, std::string>, std::string>& DesignedBothWayPairs()
{
    static const std::map<std::pair<std::string, std::string>, std::string> pairs{
        {{"display", "layout"},
         "every score object makes its own display objects, and display objects stand on the "
         "layout's positions"},
        {{"layout", "objects"}, "a stave is a score object, and score objects stand on staves and rulers"},
        {{"layout", "song"}, "the song holds the staves, and the layout lays out the song's staves and lists"},
        {{"markings", "objects"}, "notes and beams know each other, and every marking is a score object"},
        {{"markings", "song"}, "the song files its markings, and a marking refers back to its song"},
        {{"objects", "song"}, "the song files its score objects, and a score object refers back to its song"},
    };
    return pairs;
}

TEST(IncludeRules, OnlyTheDesignedPairsIncludeEachOther)
{
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& include : Includes()) {
        const std::string to = AreaOf(include.target);
        if (!to.empty() && to != include.fromArea) used.insert({include.fromArea, to});
    }
    std::vector<std::string> found;
    std::vector<std::string> cycles;
    for (const auto& [from, to] : used) {
        if (from >= to || !used.contains({to, from})) continue;
        const auto designed = DesignedBothWayPairs().find({from, to});
        if (designed == DesignedBothWayPairs().end()) {
            cycles.push_back(from + " <-> " + to + ": not a pair the design ties both ways; break the cycle");
        } else {
            found.push_back(from + " <-> " + to + ": " + designed->second);
        }
    }
    std::cout << "areas that include each other both ways:" << JoinLines(found) << "\n";
    EXPECT_TRUE(cycles.empty()) << JoinLines(cycles);
}

} // namespace
