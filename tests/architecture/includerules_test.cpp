// Every include between the areas of src/qscore follows a direction that
// src/qscore/include-rules.txt allows, and areas reach each other, through
// includes or through functions declared in one area and defined in another,
// only in the groups it names; docs/architecture.md explains the areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "areagraph.h"
#include "areasource.h"
#include "declaredelsewhere.h"
#include "rulefile.h"
#include "sourceroot.h"

namespace qs::architecture {
namespace {

namespace fs = std::filesystem;

const fs::path kAreasRoot = kSourceRoot / "src" / "qscore";
const fs::path kRuleFile = kAreasRoot / "include-rules.txt";

// Read once for all the tests.
const std::vector<AreaSource>& Sources()
{
    static const std::vector<AreaSource> sources = ReadAreaSources(kSourceRoot);
    return sources;
}

const std::vector<Include>& Includes()
{
    static const std::vector<Include> includes = [] {
        std::vector<Include> all;
        for (const auto& source : Sources()) all.insert(all.end(), source.includes.begin(), source.includes.end());
        return all;
    }();
    return includes;
}

const std::vector<DeclaredElsewhere>& CallsDeclaredElsewhere()
{
    static const std::vector<DeclaredElsewhere> found = FindDeclaredElsewhere(Sources());
    return found;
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

std::string JoinWords(const std::set<std::string>& words)
{
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

TEST(IncludeRules, RuleFileReads)
{
    const RuleFile rules = ReadRuleFile(kRuleFile);
    EXPECT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    EXPECT_FALSE(rules.allowed.empty());
}

TEST(IncludeRules, EveryFileLiesInAKnownArea)
{
    const RuleFile rules = ReadRuleFile(kRuleFile);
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
    const RuleFile rules = ReadRuleFile(kRuleFile);
    ASSERT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    ASSERT_FALSE(Includes().empty()) << "no include found under " << kAreasRoot;
    std::vector<std::string> violations;
    for (const auto& include : Includes()) {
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

// A function that base declares and an area defines makes base call up into
// that area as surely as an include would.
TEST(IncludeRules, BaseDeclaresNothingThatAnAreaDefines)
{
    std::vector<std::string> violations;
    for (const auto& found : CallsDeclaredElsewhere()) {
        if (found.declaringArea == kBase) violations.push_back(Describe(found));
    }
    EXPECT_TRUE(violations.empty()) << "declared in base, defined in an area above it:" << JoinLines(violations);
}

// The areas whose folders (or subfolders) hold at least one source file.
std::set<std::string> AreasWithSources()
{
    std::set<std::string> areas;
    for (const auto& source : Sources()) areas.insert(source.area);
    return areas;
}

// A rule that no include needs any more is removed, so that the file keeps
// showing the directions the code really has. The rules of an area that has
// no source file yet are written before its first file and wait for it.
TEST(IncludeRules, EveryRuleIsUsed)
{
    const RuleFile rules = ReadRuleFile(kRuleFile);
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

// Every area reaches base and base reaches none, so base stands in no group
// and is left out.
AreaGraph GraphOfAreas()
{
    AreaGraph graph;
    for (const auto& include : Includes()) {
        const std::string to = AreaOf(include.target);
        if (!to.empty() && to != include.fromArea && to != kBase && include.fromArea != kBase)
            graph.AddEdge(include.fromArea, to);
    }
    for (const auto& found : CallsDeclaredElsewhere()) {
        if (found.declaringArea != kBase) graph.AddEdge(found.declaringArea, found.definingArea);
    }
    return graph;
}

// The figures to compare as cycles are broken:
// "[area group] 5 areas, 29783 of 84181 lines of src/qscore: display layout markings objects song"
void PrintGroups(const std::vector<std::set<std::string>>& groups)
{
    std::map<std::string, int> linesByArea;
    int allLines = 0;
    for (const auto& source : Sources()) {
        linesByArea[source.area] += source.lines;
        allLines += source.lines;
    }
    for (const auto& group : groups) {
        int lines = 0;
        for (const auto& area : group) lines += linesByArea[area];
        std::cout << "[area group] " << group.size() << " areas, " << lines << " of " << allLines
                  << " lines of src/qscore: " << JoinWords(group) << "\n";
    }
}

void PrintCallsDeclaredElsewhere()
{
    for (const auto& found : CallsDeclaredElsewhere()) std::cout << "[declared elsewhere] " << Describe(found) << "\n";
}

bool IsNamed(const RuleFile& rules, const std::set<std::string>& group)
{
    return std::any_of(rules.groups.begin(), rules.groups.end(),
                       [&](const GroupRule& rule) { return rule.areas == group; });
}

std::vector<std::string> UnnamedGroups(const RuleFile& rules, const std::vector<std::set<std::string>>& groups)
{
    std::vector<std::string> problems;
    for (const auto& group : groups) {
        if (!IsNamed(rules, group)) {
            problems.push_back(JoinWords(group) +
                               " reach each other, and no group line of include-rules.txt names exactly these "
                               "areas; break the cycle, or write the group where a cycle has only narrowed");
        }
    }
    return problems;
}

// A group line stands for a group the code has, no wider: once a cycle is
// broken, the line is narrowed or removed, so the file shows what is left.
std::vector<std::string> StaleGroupRules(const RuleFile& rules, const std::vector<std::set<std::string>>& groups)
{
    std::vector<std::string> problems;
    for (const auto& rule : rules.groups) {
        if (std::find(groups.begin(), groups.end(), rule.areas) == groups.end()) {
            problems.push_back("include-rules.txt:" + std::to_string(rule.line) + ": " + JoinWords(rule.areas) +
                               " is not a group of areas that reach each other in the code (the [area group] "
                               "lines above are); narrow the line to its group or remove it");
        }
    }
    return problems;
}

TEST(IncludeRules, AreasReachEachOtherOnlyInTheNamedGroups)
{
    const RuleFile rules = ReadRuleFile(kRuleFile);
    ASSERT_TRUE(rules.errors.empty()) << JoinLines(rules.errors);
    const std::vector<std::set<std::string>> groups = GraphOfAreas().CyclicGroups();
    PrintGroups(groups);
    PrintCallsDeclaredElsewhere();
    const std::vector<std::string> unnamed = UnnamedGroups(rules, groups);
    EXPECT_TRUE(unnamed.empty()) << JoinLines(unnamed);
    const std::vector<std::string> stale = StaleGroupRules(rules, groups);
    EXPECT_TRUE(stale.empty()) << JoinLines(stale);
}

} // namespace
} // namespace qs::architecture
